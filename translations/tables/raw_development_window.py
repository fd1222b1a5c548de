# -*- coding: utf-8 -*-
# Load options window (RAW development of the series): its controls and help texts.

# ---- Load-options (RAW development) dialog -------------------------------------------------
K("RAW-Entwicklung nevko", "RAW-Entwicklung", "RAW development", "Développement RAW")
K("Tooltip ImageType Landschaft", "Landschaft", "Landscape", "Paysage")
K("Tooltip ImageType Architektur", "Architektur", "Architecture", "Architecture")
K("Tooltip ImageType Nachtaufnahme", "Nachtaufnahme", "Night shot", "Photo de nuit")
K("Tooltip ImageType Portrait", "Porträt", "Portrait", "Portrait")
K("Tooltip ImageType alteGewölbe", "Alte Gewölbe", "Old vaults", "Voûtes anciennes")
K("Tooltip ImageType Innenaufnahmen", "Innenaufnahme", "Interior shot", "Photo d'intérieur")
K("Tooltip ImageType Botanik", "Botanik", "Botany", "Botanique")
K("Tooltip ImageType Gewaesser", "Gewässer", "Water", "Plans d'eau")
K("Tooltip ImageType Makroaufnahme", "Makroaufnahme", "Macro shot", "Macrophotographie")
K("ImageType", "Motiv", "Subject", "Sujet")
K("Tooltip Groupbox ImageType", "Art des Motivs der Belichtungsreihe", "Kind of subject of the exposure series",
  "Type de sujet de la série d'expositions")
T("Skalierung", "Scaling", "Mise à l'échelle")
K("RAW Skalierung Groupbox", "Verkleinert die Bilder beim Laden", "Scales the images down while loading",
  "Réduit les images au chargement")
K("RAW Skalierung Spinbox", "Maßstab, auf den die Bilder beim Laden verkleinert werden",
  "Scale to which the images are reduced while loading", "Échelle à laquelle les images sont réduites au chargement")
K("RAW Skalierung Methode", "Verfahren, mit dem die Bilder verkleinert werden",
  "Method with which the images are scaled", "Méthode de mise à l'échelle des images")
K("1st order BSpline", "B-Spline 1. Ordnung", "First-order B-spline", "B-spline du premier ordre")
K("bilinear", "bilinear", "bilinear", "bilinéaire")
K("cubic bspline", "kubischer B-Spline", "cubic B-spline", "B-spline cubique")
K("cubic", "kubisch", "cubic", "cubique")
K("O-Spline", "O-Spline", "O-spline", "O-spline")
K("sinc filter", "Sinc-Filter", "sinc filter", "filtre sinc")
T("Farbraum", "Colour space", "Espace colorimétrique")
K("RAW Farbraum Groupbox", "Wandelt die Bilder beim Laden in den gewählten Farbraum",
  "Converts the images into the chosen colour space while loading",
  "Convertit les images dans l'espace colorimétrique choisi au chargement")
K("RAW Farbraum", "Farbraum, in den die Bilder gewandelt werden", "Colour space into which the images are converted",
  "Espace colorimétrique dans lequel les images sont converties")
T("Kerzenschein", "Candlelight", "Lumière de bougie")
T("Glühbirne 60 Watt", "Light bulb 60 W", "Ampoule 60 W")
T("Glühbirne 100 Watt", "Light bulb 100 W", "Ampoule 100 W")
T("Glühbirne 200 Watt", "Light bulb 200 W", "Ampoule 200 W")
T("Halogenlampe", "Halogen lamp", "Lampe halogène")
T("Leuchtstofflampe", "Fluorescent lamp", "Tube fluorescent")
T("Morgen-/Abendsonne", "Morning/evening sun", "Soleil du matin/du soir")
T("Vor-/Nachmittagssonne", "Mid-morning/afternoon sun", "Soleil de fin de matinée/d'après-midi")
T("Mittagssonne", "Midday sun", "Soleil de midi")
T("bedeckter Himmel", "Overcast sky", "Ciel couvert")
T("Nebel", "Fog", "Brouillard")
T("Blauer Himmel (Schatten)", "Blue sky (shade)", "Ciel bleu (ombre)")
T("nördliches Himmelslicht", "Northern skylight", "Lumière du ciel au nord")
T("Weißabgleich", "White balance", "Balance des blancs")
K("RAW WhiteBalance Groupbox", "Korrigiert den Weißabgleich der Bilder beim Laden",
  "Corrects the white balance of the images while loading",
  "Corrige la balance des blancs des images au chargement")
K("RAW WhiteBalance Listbox", "Lichtquelle der Aufnahme", "Light source of the shot", "Source de lumière de la prise de vue")
T("Farbtemperatur", "Colour temperature", "Température de couleur")
K("RAW WhiteBalance Temperatur Slider", "Farbtemperatur der Lichtquelle in Kelvin",
  "Colour temperature of the light source in kelvin", "Température de couleur de la source de lumière en kelvins")
T("RAW-Optionen", "RAW options", "Options RAW")
K("RAW Optionen Groupbox", "Einstellungen für das Einlesen von RAW-Dateien", "Settings for reading RAW files",
  "Réglages de lecture des fichiers RAW")
T("automatische Farb-Normalisierung", "automatic colour normalisation", "normalisation automatique des couleurs")
K("tooltip RAW auto-Normalize ", "Gleicht die Farbkanäle der RAW-Bilder automatisch an",
  "Balances the colour channels of the RAW images automatically",
  "Équilibre automatiquement les canaux de couleur des images RAW")
T("automatische Optimieren", "automatic optimisation", "optimisation automatique")
K("tooltip RAW auto-Optimize ", "Optimiert Helligkeit und Kontrast der RAW-Bilder automatisch",
  "Optimises brightness and contrast of the RAW images automatically",
  "Optimise automatiquement la luminosité et le contraste des images RAW")
T("automatische Drehung", "automatic rotation", "rotation automatique")
K("RAW Exif Orientation Automatic Rotate", "Dreht die Bilder nach der Ausrichtung, die die Kamera gespeichert hat",
  "Rotates the images by the orientation the camera stored",
  "Fait pivoter les images selon l'orientation enregistrée par l'appareil")
T("Entrauschen", "Noise reduction", "Réduction du bruit")
K("RAW DeNoise Groupbox", "Vermindert das Bildrauschen beim Laden", "Reduces the image noise while loading",
  "Réduit le bruit de l'image au chargement")
T("Qualität normal", "Normal quality", "Qualité normale")
K("Tooltip DeNoise Quality normal", "Schnelles Entrauschen", "Fast noise reduction", "Réduction du bruit rapide")
T("Qualität hoch", "High quality", "Haute qualité")
K("Tooltip DeNoise Quality hoch", "Gründliches Entrauschen", "Thorough noise reduction", "Réduction du bruit approfondie")
T("Qualität ultra", "Ultra quality", "Qualité ultra")
K("Tooltip DeNoise Quality ultra", "Sehr gründliches, aber langsames Entrauschen",
  "Very thorough but slow noise reduction", "Réduction du bruit très approfondie mais lente")
T("Schärfe", "Sharpness", "Netteté")
T("scharf", "sharp", "net")
T("weich", "soft", "doux")
K("RAW DeNoise Slider Schärfe", "Wie viel Schärfe beim Entrauschen erhalten bleibt",
  "How much sharpness the noise reduction keeps", "Quantité de netteté conservée par la réduction du bruit")
T("dunkle Bilder stärker entrauschen", "reduce noise more in dark images", "réduire davantage le bruit des images sombres")
K("RAW DeNoise dunklere Bilder", "Dunkle Bilder der Reihe werden stärker entrauscht als helle",
  "Dark images of the series are denoised more strongly than bright ones",
  "Les images sombres de la série sont plus fortement débruitées que les claires")
T("Hotpixel korrigieren", "correct hot pixels", "corriger les pixels chauds")
K("RAW DeNoise HotPixel", "Entfernt einzelne fehlerhafte, zu helle Sensorpixel",
  "Removes single faulty, too bright sensor pixels", "Supprime les pixels isolés défectueux et trop clairs du capteur")
T("Optimierung der Belichtung", "Exposure optimisation", "Optimisation de l'exposition")
K("RAW Optimize Groupbox", "Optimiert die Belichtung der geladenen Bilder", "Optimises the exposure of the loaded images",
  "Optimise l'exposition des images chargées")
K("Belichtung optimieren Nevko", "Belichtung optimieren", "Optimise exposure", "Optimiser l'exposition")
K("RAW Optimize Belichtung optimieren Nevko", "Gleicht die Belichtung der Bilder der Reihe aneinander an",
  "Matches the exposures of the images of the series to each other",
  "Harmonise les expositions des images de la série")
T("dunkle Bereiche farblich optimieren", "optimise the colours of dark areas", "optimiser les couleurs des zones sombres")
K("RAW Optimize Darkgrey", "Verbessert die Farben in dunklen Bildbereichen", "Improves the colours in dark image areas",
  "Améliore les couleurs des zones sombres de l'image")
T("Details in Lichtern extrahieren", "extract details in highlights", "extraire les détails des hautes lumières")
K("RAW Optimize Lights", "Holt Zeichnung aus hellen Bildbereichen zurück", "Recovers detail from bright image areas",
  "Récupère les détails des zones claires de l'image")
T("original Sensordaten verwenden (RAW)", "use the original sensor data (RAW)", "utiliser les données brutes du capteur (RAW)")
K("RAW Optimize SensorData", "Verwendet die unbearbeiteten Sensordaten der RAW-Dateien",
  "Uses the unprocessed sensor data of the RAW files", "Utilise les données non traitées du capteur des fichiers RAW")
T("Ausrichtung", "Alignment", "Alignement")
K("RAW Alignment Groupbox", "Richtet die Bilder der Reihe aneinander aus", "Aligns the images of the series to each other",
  "Aligne les images de la série les unes sur les autres")
T("Qualität schnell", "Fast quality", "Qualité rapide")
K("Tooltip Align Quality low", "Schnelle Ausrichtung", "Fast alignment", "Alignement rapide")
K("Tooltip Align Quality normal", "Ausrichtung in normaler Qualität", "Alignment in normal quality", "Alignement de qualité normale")
K("Tooltip Align Quality high", "Genaue Ausrichtung", "Precise alignment", "Alignement précis")
K("Tooltip Align Quality Ultra", "Sehr genaue, aber langsame Ausrichtung", "Very precise but slow alignment",
  "Alignement très précis mais lent")
T("automatischer Zuschnitt", "automatic cropping", "recadrage automatique")
K("RAW automatischer Zuschnitt", "Schneidet die Ränder ab, die durch das Ausrichten entstehen",
  "Crops the borders that the alignment leaves", "Recadre les bords laissés par l'alignement")
T("Interpolation:", "Interpolation:", "Interpolation :")
K("RAW tooltip Ausrichtungsartefakte reduzieren", "Interpolation beim Verschieben der Bilder; glättet Ausrichtungsartefakte",
  "Interpolation used when shifting the images; smooths alignment artefacts",
  "Interpolation utilisée pour décaler les images ; atténue les artefacts d'alignement")
K("Interpolation keine", "keine", "none", "aucune")
K("Interpolation linear", "linear", "linear", "linéaire")
K("Interpolation quadratisch", "quadratisch", "quadratic", "quadratique")
K("Interpolation kubisch", "kubisch", "cubic", "cubique")
K("Interpolation S-Kurve", "S-Kurve", "S-curve", "courbe en S")
K("Interpolation S-Kurve quadratisch", "S-Kurve quadratisch", "S-curve quadratic", "courbe en S quadratique")
K("Interpolation S-Kurve kubisch", "S-Kurve kubisch", "S-curve cubic", "courbe en S cubique")
T("Verschiebung korrigieren", "correct shift", "corriger le décalage")
K("RAW Align Verschiebung", "Gleicht Verschiebungen zwischen den Bildern aus", "Corrects shifts between the images",
  "Corrige les décalages entre les images")
T("Kamerarotation korrigieren", "correct camera rotation", "corriger la rotation de l'appareil")
K("RAW Align Rotate", "Gleicht Drehungen der Kamera zwischen den Aufnahmen aus",
  "Corrects rotations of the camera between the shots", "Corrige les rotations de l'appareil entre les prises de vue")
T("Kamerazoom korrigieren", "correct camera zoom", "corriger le zoom de l'appareil")
K("RAW Align Zoom", "Gleicht Größenunterschiede zwischen den Aufnahmen aus",
  "Corrects size differences between the shots", "Corrige les différences de taille entre les prises de vue")
T("Bewegung/ Scherung/ Drehung korrigieren", "correct movement/ shear/ rotation", "corriger mouvement/ cisaillement/ rotation")
K("RAW Align Ghosting/Details", "Gleicht örtliche Bewegungen, Scherungen und Drehungen aus",
  "Corrects local movement, shear and rotation", "Corrige les mouvements, cisaillements et rotations locaux")
T("Mikrodetails korrigieren", "correct micro details", "corriger les micro-détails")
K("RAW Align Mikrodetails", "Richtet auch kleinste Bilddetails aneinander aus",
  "Aligns even the smallest image details", "Aligne même les plus petits détails de l'image")
T("Genauigkeit", "Precision", "Précision")
K("RAW Align Genauigkeit Slider", "Genauigkeit der Ausrichtung", "Precision of the alignment", "Précision de l'alignement")
T("Suchradius", "Search radius", "Rayon de recherche")
K("RAW Align Suchradius Slider", "Wie weit die Bilder gegeneinander verschoben sein dürfen",
  "How far the images may be shifted against each other", "Distance de décalage admise entre les images")
T("genetischen Algorithmus verwenden", "use genetic algorithm", "utiliser l'algorithme génétique")
K("RAW genetischer Algorithmus", "Sucht die Ausrichtung mit einem genetischen Algorithmus (langsamer, aber robuster)",
  "Searches the alignment with a genetic algorithm (slower but more robust)",
  "Recherche l'alignement avec un algorithme génétique (plus lent mais plus robuste)")
T("Geisterbildkorrektur", "Ghost removal", "Suppression des images fantômes")
K("RAW DeGhost Groupbox", "Entfernt Geisterbilder von Dingen, die sich zwischen den Aufnahmen bewegt haben",
  "Removes ghosts of objects that moved between the shots",
  "Supprime les images fantômes des objets qui ont bougé entre les prises de vue")
K("use local MTB", "örtliche Bewegungserkennung", "local motion detection", "détection locale des mouvements")
K("tooltip use local MTB", "Erkennt Bewegungen für jeden Bildbereich einzeln",
  "Detects movement for each image area separately", "Détecte les mouvements séparément pour chaque zone de l'image")
K("LocalMTB Method", "Art der bewegten Objekte", "Kind of moving objects", "Type d'objets en mouvement")
T("Landschaft/Himmel", "Landscape/sky", "Paysage/ciel")
T("Straßen/Gebäude", "Streets/buildings", "Rues/bâtiments")
T("Menschen/Tiere", "People/animals", "Personnes/animaux")
T("Sportwagen/Feuer", "Sports cars/fire", "Voitures de sport/feu")
T("Intensität", "Intensity", "Intensité")
T("schwach", "weak", "faible")
T("stark", "strong", "fort")
K("RAW DeGhost Slider Intensität", "Stärke der Geisterbildkorrektur", "Strength of the ghost removal",
  "Intensité de la suppression des images fantômes")
K("RAW DeGhost Slider Schärfe", "Schärfe der Übergänge der Geisterbildkorrektur",
  "Sharpness of the transitions of the ghost removal", "Netteté des transitions de la suppression des images fantômes")
K("panorama checkbox", "Panorama", "Panorama", "Panorama")
K("tooltip panorama checkbox", "Die Bilder sind ein 360°-Panorama: der linke und der rechte Rand gehen ineinander über",
  "The images are a 360° panorama: the left and right borders join",
  "Les images forment un panorama à 360° : les bords gauche et droit se rejoignent")
K("RAW auf Standardwerte zurücksetzen", "Auf Standardwerte zurücksetzen", "Reset to defaults", "Rétablir les valeurs par défaut")
T("Fenster immer anzeigen", "Always show this window", "Toujours afficher cette fenêtre")
K("Tooltip Fenster immer anzeigen", "Zeigt dieses Fenster vor dem Laden jeder neuen Belichtungsreihe",
  "Shows this window before each new exposure series is loaded",
  "Affiche cette fenêtre avant le chargement de chaque nouvelle série d'expositions")
K("RAW Bestätigen", "Einstellungen übernehmen und Bilder laden", "Apply the settings and load the images",
  "Appliquer les réglages et charger les images")

# Colour spaces: keys whose text is the colour space's name.
for _name in ("sRGB", "Adobe RGB", "ProPhoto RGB", "Apple RGB", "Best RGB", "Wide Gamut RGB", "Colormatch RGB",
              "NTSC RGB", "PAL/SECAM RGB", "Beta RGB", "Bruce RGB", "CIE RGB", "Don RGB 4", "ECI RGB",
              "Ekta Space PS5", "SMPTE-C RGB", "sRGB-D65", "Adobe RGB-D65", "Apple RGB-D65", "Bruce RGB-D65",
              "PAL/SECAM RGB-D65", "SMPTE-C RGB-D65", "NTSC RGB-C", "CIE RGB-E"):
    K("Colorspace " + _name, _name, _name, _name)

# ---- Load-options dialog: help texts ------------------------------------------------------
K("HDRRAWDevelopmentWindow nevko Topic", "<b>RAW-Entwicklung</b><br/>",
  "<b>RAW development</b><br/>", "<b>Développement RAW</b><br/>")
K("HDRRAWDevelopmentWindow nevko",
  "Diese Einstellungen gelten für das Laden der nächsten Belichtungsreihe: Skalierung, Farbraum, Weißabgleich, Entrauschen, Optimierung der Belichtung, Ausrichtung und Geisterbildkorrektur.<br/><br/>",
  "These settings apply to loading the next exposure series: scaling, colour space, white balance, noise reduction, exposure optimisation, alignment and ghost removal.<br/><br/>",
  "Ces réglages s'appliquent au chargement de la prochaine série d'expositions : mise à l'échelle, espace colorimétrique, balance des blancs, réduction du bruit, optimisation de l'exposition, alignement et suppression des images fantômes.<br/><br/>")
K("HDRRAWDevelopmentWindow AllowScaling",
  "<b>Skalierung</b><br/>Verkleinerte Bilder lassen sich schneller bearbeiten und brauchen weniger Arbeitsspeicher.<br/><br/>",
  "<b>Scaling</b><br/>Scaled-down images are faster to edit and need less memory.<br/><br/>",
  "<b>Mise à l'échelle</b><br/>Les images réduites se traitent plus vite et demandent moins de mémoire.<br/><br/>")
K("HDRRAWDevelopmentWindow Exif-Orientation",
  "<b>Automatische Drehung</b><br/>Hochformatbilder werden nach der Angabe der Kamera aufgerichtet.",
  "<b>Automatic rotation</b><br/>Portrait images are turned upright by the camera's orientation tag.",
  "<b>Rotation automatique</b><br/>Les images en portrait sont redressées selon l'orientation indiquée par l'appareil.")
