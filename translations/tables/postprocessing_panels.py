# -*- coding: utf-8 -*-
# Post-processing dock, side panels: film type, colour toning, film grain, grey conversion,
# structure assistant, tone-mapping light modes and smart colour space; the column's panel
# titles and the optimiser; magnifier, point of interest, painter launchers, information
# panel, web animation and video, VRML export.

# ---- Film type ------------------------------------------------------------------------------
K("Tooltip FilmType Browser Button", "Zeigt das Bild mit jedem Filmtyp nebeneinander zur Auswahl.",
  "Shows the picture with every film type side by side to choose from.",
  "Affiche l'image avec chaque type de film côte à côte pour choisir.")
K("Tooltip Filmtyp ResetButton", "Kein Filmtyp: setzt die Auswahl zurück.",
  "No film type: resets the choice.", "Aucun type de film : réinitialise le choix.")
K("Tooltip Filmtyp", "Der Filmtyp, dessen Charakter das Bild erhält.",
  "The film type whose character the picture takes on.", "Le type de film dont l'image prend le caractère.")
K("Tooltip Filmtyp PreButton", "Eingedrückt: der Filmtyp wirkt vor den Filtern, sonst danach.",
  "Pressed: the film type acts before the filters, otherwise after them.",
  "Enfoncé : le type de film agit avant les filtres, sinon après.")
K("Tooltip Filmtyp PostButton", "Eingedrückt: der Filmtyp wirkt nach den Filtern.",
  "Pressed: the film type acts after the filters.", "Enfoncé : le type de film agit après les filtres.")
K("tooltip Filmtype Intensity Slider", "Wie stark der Filmtyp wirkt.", "How strongly the film type acts.",
  "Intensité de l'effet du type de film.")
K("tooltip Filmtype Graining Slider", "Die Körnung des Filmtyps.", "The graininess of the film type.",
  "Le grain du type de film.")
T("Körnung", "Graininess", "Grain")

# ---- Colour toning ----------------------------------------------------------------------------
K("tooltip Farbtonungen Groupbox", "Tönt das fertige Bild mit einer Farbe und ihrer Gegenfarbe.",
  "Tones the finished picture with a colour and its complementary colour.",
  "Vire l'image finie avec une couleur et sa couleur complémentaire.")
K("Tooltip ColorTones Reset", "Schaltet die Farbtonung ab.", "Switches the colour toning off.",
  "Désactive le virage de couleur.")
K("Tooltip Colortones 1", "Tonung des ganzen Tonwertbereichs.", "Toning of the whole tonal range.",
  "Virage de toute la plage tonale.")
K("Tooltip Colortones 2", "Tonung der Schatten.", "Toning of the shadows.", "Virage des ombres.")
K("Tooltip Colortones 3", "Tonung der Lichter.", "Toning of the highlights.", "Virage des hautes lumières.")
K("Tooltip Colortones 4", "Tonung der Mitteltöne.", "Toning of the mid-tones.", "Virage des tons moyens.")
K("Tooltip Colortones 5", "Zweifarbige Tonung: Gegenfarbe in den Schatten, Farbe in den Lichtern.",
  "Split toning: the complementary colour in the shadows, the colour in the highlights.",
  "Virage partiel : la couleur complémentaire dans les ombres, la couleur dans les hautes lumières.")
K("Tooltip Colortones 6", "Zweifarbige Tonung mit steilem Übergang.", "Split toning with a steep transition.",
  "Virage partiel avec une transition abrupte.")
K("Tooltip Colortones 7", "Zweifarbige Tonung mit gleichmäßigem Übergang.", "Split toning with an even transition.",
  "Virage partiel avec une transition régulière.")
K("Tooltip Colortones 8", "Gegenfarbe an beiden Enden, Farbe in den Mitteltönen.",
  "The complementary colour at both ends, the colour in the mid-tones.",
  "La couleur complémentaire aux deux extrémités, la couleur dans les tons moyens.")
K("tooltip ColorTones Angle Slider", "Der Farbton der Tonung.", "The hue of the toning.", "La teinte du virage.")
K("tooltip ColorTones Saturation Slider", "Die Sättigung der Tonungsfarben.", "The saturation of the toning colours.",
  "La saturation des couleurs du virage.")
K("tooltip ColorTones Deckkraft Slider", "Wie stark die Tonung wirkt.", "How strongly the toning acts.",
  "Intensité du virage.")

# ---- Film grain ---------------------------------------------------------------------------------
K("tooltip Natural Grain Engine", "Legt natürliches oder fraktales Filmkorn über das fertige Bild.",
  "Lays natural or fractal film grain over the finished picture.",
  "Ajoute un grain de film naturel ou fractal sur l'image finie.")
T("Natürliches Filmkorn", "Natural film grain", "Grain de film naturel")
T("Fraktales Filmkorn", "Fractal film grain", "Grain de film fractal")
K("Tooltip AnalogGrain Reset", "Setzt das natürliche Filmkorn zurück.", "Resets the natural film grain.",
  "Réinitialise le grain de film naturel.")
K("Tooltip AnalogGrain", "Schaltet das natürliche Filmkorn ein oder aus.", "Switches the natural film grain on or off.",
  "Active ou désactive le grain de film naturel.")
K("Tooltip AnalogGrain Random", "Wählt ein anderes Muster desselben Korns.", "Picks another pattern of the same grain.",
  "Choisit un autre motif du même grain.")
K("Tooltip AnalogGrain Formbutton", "Die Form des Korns.", "The shape of the grain.", "La forme du grain.")
K("Tooltip AnalogGrain maskbutton vollständig", "Korn im ganzen Bild.", "Grain in the whole picture.",
  "Grain dans toute l'image.")
K("Tooltip AnalogGrain maskbutton lichter", "Korn nur in den Lichtern.", "Grain in the highlights only.",
  "Grain uniquement dans les hautes lumières.")
K("Tooltip AnalogGrain maskbutton schatten", "Korn nur in den Schatten.", "Grain in the shadows only.",
  "Grain uniquement dans les ombres.")
K("Tooltip AnalogGrain maskbutton lichter+schatten", "Korn in Lichtern und Schatten.",
  "Grain in the highlights and shadows.", "Grain dans les hautes lumières et les ombres.")
K("tooltip AnalogGrain Iso Slider", "Die Stärke des Korns wie eine Filmempfindlichkeit.",
  "The strength of the grain, like a film speed.", "L'intensité du grain, comme une sensibilité de film.")
K("tooltip AnalogGrain Size Slider", "Die Größe der Körner.", "The size of the grains.", "La taille des grains.")
K("Tooltip FraktalGrain Reset", "Setzt das fraktale Filmkorn zurück.", "Resets the fractal film grain.",
  "Réinitialise le grain de film fractal.")
K("Tooltip FraktalGrain", "Schaltet das fraktale Filmkorn ein oder aus.", "Switches the fractal film grain on or off.",
  "Active ou désactive le grain de film fractal.")
K("tooltip FraktalGrain Iso Slider", "Die Stärke des fraktalen Korns.", "The strength of the fractal grain.",
  "L'intensité du grain fractal.")
K("tooltip FraktalGrain Iteration Slider", "Wie viele Ebenen das fraktale Korn bilden.",
  "How many scales form the fractal grain.", "Nombre d'échelles qui forment le grain fractal.")
T("ISO", "ISO", "ISO")
T("Größe", "Size", "Taille")

# ---- Grey conversion ----------------------------------------------------------------------------
K("Tooltip Farbfilter Reset", "Kein Farbfilter.", "No colour filter.", "Aucun filtre coloré.")
K("Tooltip Farbfilter weiss", "Ohne Farbfilter.", "Without a colour filter.", "Sans filtre coloré.")
K("Tooltip Farbfilter rot", "Rotfilter.", "Red filter.", "Filtre rouge.")
K("Tooltip Farbfilter orange", "Orangefilter.", "Orange filter.", "Filtre orange.")
K("Tooltip Farbfilter gelb", "Gelbfilter.", "Yellow filter.", "Filtre jaune.")
K("Tooltip Farbfilter grun", "Grünfilter.", "Green filter.", "Filtre vert.")
K("Tooltip Farbfilter cyan", "Cyanfilter.", "Cyan filter.", "Filtre cyan.")
K("Tooltip Farbfilter blau", "Blaufilter.", "Blue filter.", "Filtre bleu.")
K("Tooltip Farbfilter violett", "Violettfilter.", "Violet filter.", "Filtre violet.")
K("tooltip Greyscale Farbton Slider", "Der Farbton des Filters.", "The hue of the filter.", "La teinte du filtre.")
K("tooltip Greyscale Intensity Slider", "Die Stärke des Filters.", "The strength of the filter.",
  "L'intensité du filtre.")

# ---- Structure assistant -------------------------------------------------------------------------
K("tooltip Struktur-Assistent", "Beschreibt das Bild durch einen Motivtyp und seine Bildklassen.",
  "Describes the picture by a scene type and its image classes.",
  "Décrit l'image par un type de scène et ses classes d'image.")
K("tooltip Struktur anzeigen", "Zeigt die erkannten Bildklassen an.", "Shows the detected image classes.",
  "Affiche les classes d'image détectées.")
K("tooltip Struktur Typ Zero", "Alle Klassen auf 0 %.", "All classes to 0 %.", "Toutes les classes à 0 %.")
K("tooltip Struktur Typ Full", "Alle Klassen auf 100 %.", "All classes to 100 %.", "Toutes les classes à 100 %.")
K("tooltip Struktur Slider", "Der Anteil dieser Bildklasse.", "The amount of this image class.",
  "La part de cette classe d'image.")
K("tooltip Struktur Glättung Slider", "Wie weich die Klassen ineinander übergehen.",
  "How softly the classes blend into each other.", "Douceur de la transition entre les classes.")
K("tooltip Struktur Typ keiner", "Kein Motivtyp.", "No scene type.", "Aucun type de scène.")
K("tooltip Struktur Typ Landschaft", "Landschaft.", "Landscape.", "Paysage.")
K("tooltip Struktur Typ Altstadt", "Altstadt.", "Old town.", "Vieille ville.")
K("tooltip Struktur Typ Strand", "Strand.", "Beach.", "Plage.")
K("tooltip Struktur Typ Blumen", "Blumen.", "Flowers.", "Fleurs.")
K("tooltip Struktur Typ Wald", "Wald.", "Forest.", "Forêt.")
K("tooltip Struktur Typ Wüste", "Wüste.", "Desert.", "Désert.")
K("tooltip Struktur Typ Schneeberge", "Schneebedeckte Berge.", "Snowy mountains.", "Montagnes enneigées.")
K("tooltip Struktur Typ Schärfe", "Schärfe.", "Sharpness.", "Netteté.")
K("tooltip Struktur Typ Helligkeit", "Helligkeit.", "Brightness.", "Luminosité.")
K("tooltip Struktur Typ Farbe", "Farbe.", "Colour.", "Couleur.")
T("leer", "empty", "vide")
T("organisch", "organic", "organique")
T("blauer Himmel", "blue sky", "ciel bleu")
T("Wolken/Nebel", "clouds/fog", "nuages/brouillard")
T("andere", "other", "autre")
T("Himmel", "sky", "ciel")
T("Holz/Steine", "wood/stones", "bois/pierres")
T("Beton/Wolken", "concrete/clouds", "béton/nuages")
T("Sand", "sand", "sable")
T("Wasser/Himmel", "water/sky", "eau/ciel")
T("Wolken/Gischt", "clouds/spray", "nuages/embruns")
T("Blüten", "blossoms", "fleurs")
T("grünes Laub", "green leaves", "feuillage vert")
T("Herbstlaub", "autumn leaves", "feuillage d'automne")
T("Himmel/Wolken", "sky/clouds", "ciel/nuages")
T("Sand/Steine", "sand/stones", "sable/pierres")
T("Schnee/Wolken", "snow/clouds", "neige/nuages")
T("hohe Schärfe", "high sharpness", "netteté élevée")
T("mittlere Schärfe", "medium sharpness", "netteté moyenne")
T("geringe Schärfe", "low sharpness", "netteté faible")
T("Lichter", "highlights", "hautes lumières")
T("Mitteltöne", "mid-tones", "tons moyens")
T("Schatten", "shadows", "ombres")
T("kräftige Farbe", "strong colour", "couleur vive")
T("normale Farbe", "normal colour", "couleur normale")
T("gringe Farbe", "weak colour", "couleur faible")

# ---- Light modes ------------------------------------------------------------------------------------
K("tooltip Lichtwirkung im Tonemapping", "Wie oft das Tonemapping wirkt und wie es Details schützt.",
  "How often the tone mapping acts and how it protects details.",
  "Combien de fois le mappage tonal agit et comment il protège les détails.")
T("Tageslicht", "Daylight", "Lumière du jour")
T("Dämmerung", "Dusk", "Crépuscule")
T("Nacht", "Night", "Nuit")
K("tooltip Lichtwirkung Tageslicht", "Tonemapping einmal.", "Tone mapping once.", "Mappage tonal une fois.")
K("tooltip Lichtwirkung Dämmerung", "Tonemapping mit einem weiteren Durchgang.", "Tone mapping with one more pass.",
  "Mappage tonal avec une passe de plus.")
K("tooltip Lichtwirkung Nacht", "Tonemapping mit zwei weiteren Durchgängen.", "Tone mapping with two more passes.",
  "Mappage tonal avec deux passes de plus.")
T("Detailschutz", "Detail protection", "Protection des détails")
K("tooltip TM Detailschutz Slider", "Wie stark das Tonemapping Kanten und Details schützt.",
  "How strongly the tone mapping protects edges and details.",
  "Intensité de la protection des contours et des détails par le mappage tonal.")

# ---- Smart colour space --------------------------------------------------------------------------------
K("tooltip intelligenter Farbraum (SCA) Groupbox", "Wie Rot, Grün und Blau in die Helligkeit eingehen.",
  "How red, green and blue make up the brightness.", "Comment le rouge, le vert et le bleu forment la luminosité.")
K("Tooltip SCA ComboBox", "Gewichtung der Farben für die Helligkeit: fest, aus dem Bild oder je Bildpunkt.",
  "Weighting of the colours for the brightness: fixed, from the picture or per pixel.",
  "Pondération des couleurs pour la luminosité : fixe, d'après l'image ou par pixel.")
K("tooltip SCA anzeigen an/aus", "Zeigt die Farbgewichtung an oder blendet sie aus.",
  "Shows or hides the colour weighting.", "Affiche ou masque la pondération des couleurs.")
T("inaktiv", "inactive", "inactif")
T("Bildmittelwert", "Picture mean", "Moyenne de l'image")
T("Supersampling", "Supersampling", "Suréchantillonnage")
T("Supersampling Konturenschutz", "Supersampling with edge protection", "Suréchantillonnage avec protection des contours")

# ---- Slider captions shared by the panels ----------------------------------------------------------
T("Farbton", "Hue", "Teinte")
T("Sättigung", "Saturation", "Saturation")
T("Glättung", "Smoothing", "Lissage")

# Post-processing dock, side panels I: the column's panel titles, the optimiser panel with
# its kinds, looks, reset question and tooltips.

# ---- Panel titles ---------------------------------------------------------------------------
T("Lupe", "Magnifier", "Loupe")
T("Nevko Algorithmen", "Nevko algorithms", "Algorithmes Nevko")
T("Informations-Assistent", "Information assistant", "Assistant d'information")
T("intelligenter Farbraum (SCA)", "Smart colour space (SCA)", "Espace colorimétrique intelligent (SCA)")
T("Grauwandlung", "Greyscale conversion", "Conversion en niveaux de gris")
T("Filmtyp", "Film type", "Type de film")
T("Lichtwirkung", "Light effect", "Effet de lumière")
T("Struktur-Assistent", "Structure assistant", "Assistant de structure")
T("Optimierungs-Assistent", "Optimisation assistant", "Assistant d'optimisation")
T("Farbtonungen", "Colour toning", "Virages de couleur")
T("Filmkorn", "Film grain", "Grain de film")
T("lokale Anpassungen", "local adjustments", "réglages locaux")
T("Kratzer/Sensorverunreinigungen", "Scratches/sensor dust", "Rayures/poussières du capteur")
T("Web-Animationen", "Web animations", "Animations web")
T("VRML Export", "VRML export", "Export VRML")

# ---- Optimiser --------------------------------------------------------------------------------
K("tooltip Optimierungs-Assistent",
  "Automatische Korrekturen des ganzen Bildes vor den Filtern: Entrauschung, Tonwert, Klarheit, Dynamik und Schärfe. Jede Korrektur beginnt bei Ihrer gelernten Vorliebe.",
  "Automatic corrections of the whole picture before the filters: noise reduction, tonal value, clarity, dynamics and sharpness. Each correction starts at your learned preference.",
  "Corrections automatiques de l'image entière avant les filtres : réduction du bruit, valeur tonale, clarté, dynamique et netteté. Chaque correction part de votre préférence apprise.")
K("Tooltip OptimizerVarianten Browser Button",
  "Zeigt das Bild mit allen zwölf Optimierungstypen nebeneinander zur Auswahl.",
  "Shows the picture with all twelve optimisation types side by side to choose from.",
  "Affiche l'image avec les douze types d'optimisation côte à côte pour choisir.")
K("Tooltip OptimizeType Combobox", "Der Bildcharakter der Optimierung.",
  "The look of the optimisation.", "Le caractère de l'optimisation.")
K("Tooltip Optimizer Reset", "Löscht alle gelernten Trends des Optimierungs-Assistenten.",
  "Deletes all learned trends of the optimisation assistant.",
  "Efface toutes les tendances apprises de l'assistant d'optimisation.")
T("Alle aktivieren", "Switch all on", "Tout activer")
T("Alle abschalten", "Switch all off", "Tout désactiver")
K("tooltip Optimize Alle aktivieren", "Schaltet alle fünf Optimierungen ein.",
  "Switches all five optimisations on.", "Active les cinq optimisations.")
K("tooltip Optimize Alles abschalten", "Schaltet alle fünf Optimierungen ab.",
  "Switches all five optimisations off.", "Désactive les cinq optimisations.")
K("tooltip OptimizerOpacity Slider", "Stärke aller Optimierungen zusammen.",
  "Strength of all optimisations together.", "Intensité de toutes les optimisations ensemble.")
T("optimale Entrauschung", "optimal noise reduction", "réduction du bruit optimale")
T("optimaler Tonwert", "optimal tonal value", "valeur tonale optimale")
T("optimale Klarheit", "optimal clarity", "clarté optimale")
T("optimale Dynamik", "optimal dynamics", "dynamique optimale")
T("optimale Schärfe", "optimal sharpness", "netteté optimale")
T("schwächer", "weaker", "plus faible")
K("tooltip Entrauschen Optimal", "Entfernt das Bildrauschen so stark, wie das Bild es braucht.",
  "Removes the noise as strongly as the picture needs.", "Supprime le bruit autant que l'image le demande.")
K("tooltip Gamma Optimal", "Stellt Helligkeit und Tonwerte des Bildes automatisch ein.",
  "Sets the brightness and tonal values of the picture automatically.",
  "Règle automatiquement la luminosité et les valeurs tonales de l'image.")
K("tooltip Klarheit Optimal", "Hebt den Kontrast der Details automatisch an.",
  "Raises the contrast of the details automatically.", "Renforce automatiquement le contraste des détails.")
K("tooltip Farbdynamik Optimal", "Stellt die Farbsättigung automatisch ein.",
  "Sets the colour saturation automatically.", "Règle automatiquement la saturation des couleurs.")
K("tooltip Schärfen Optimal", "Schärft das Bild so stark, wie es das Bild braucht.",
  "Sharpens the picture as strongly as it needs.", "Accentue la netteté autant que l'image le demande.")
K("tooltip Entrauschen Slider", "Entrauschung schwächer oder stärker als automatisch ermittelt.",
  "Noise reduction weaker or stronger than found automatically.",
  "Réduction du bruit plus faible ou plus forte que la valeur automatique.")
K("tooltip Gamma Slider", "Tonwert dunkler oder heller als automatisch ermittelt.",
  "Tonal value darker or brighter than found automatically.",
  "Valeur tonale plus sombre ou plus claire que la valeur automatique.")
K("tooltip Klarheit Slider", "Klarheit schwächer oder stärker als automatisch ermittelt.",
  "Clarity weaker or stronger than found automatically.",
  "Clarté plus faible ou plus forte que la valeur automatique.")
K("tooltip Farbdynamik Slider", "Farbdynamik geringer oder höher als automatisch ermittelt.",
  "Colour dynamics lower or higher than found automatically.",
  "Dynamique des couleurs plus faible ou plus élevée que la valeur automatique.")
K("tooltip Schärfen Slider", "Schärfe geringer oder höher als automatisch ermittelt.",
  "Sharpness lower or higher than found automatically.",
  "Netteté plus faible ou plus élevée que la valeur automatique.")
for _de, _en, _fr in (("natürlich", "natural", "naturel"),
                      ("natürlich kühl", "natural cool", "naturel froid"),
                      ("natürlich warm", "natural warm", "naturel chaud"),
                      ("weich", "soft", "doux"), ("fein", "fine", "fin"),
                      ("brillant", "brilliant", "brillant"), ("intensiv", "intense", "intense"),
                      ("gedeckte Farben", "muted colours", "couleurs sourdes"),
                      ("Farbenfroh", "colourful", "coloré"), ("High Key", "high key", "high key"),
                      ("Low Key", "low key", "low key"),
                      ("Low Key Farbenfroh", "low key colourful", "low key coloré")):
    T("Optimierungstyp: " + _de, "Optimisation type: " + _en, "Type d'optimisation : " + _fr)
T("Alle Trends löschen?", "Delete all trends?", "Supprimer toutes les tendances ?")
T("Sollen alle Trends gelöscht werden?", "Should all trends be deleted?",
  "Faut-il supprimer toutes les tendances ?")
T("Optimierungen einschalten?", "Switch optimisations on?", "Activer les optimisations ?")
T("Für einen guten Vergleich der Voreinstellungen des Optimierungs-Assistenten sollten die "
  "Tonwert- sowie die Klarheitsoptimierung aktiv sein. Wollen Sie diese Optimierungen aktivieren?",
  "For a good comparison of the optimisation assistant's presets, the tonal value and the clarity "
  "optimisations should be on. Do you want to switch these optimisations on?",
  "Pour bien comparer les préréglages de l'assistant d'optimisation, les optimisations de la valeur "
  "tonale et de la clarté devraient être actives. Voulez-vous activer ces optimisations ?")

# ---- Fusion mirrors -----------------------------------------------------------------------------
K("tooltip Nevko Algorithmen",
  "Das Fusionsverfahren, hier direkt änderbar: die Fusion und danach die Nachbearbeitung werden neu berechnet.",
  "The fusion method, changeable right here: the fusion and then the post-processing are calculated again.",
  "La méthode de fusion, modifiable ici même : la fusion puis le post-traitement sont recalculés.")
K("Tooltip HDR64 Fusion Metric Browser Button",
  "Zeigt das Bild mit allen Fusionsmetriken nebeneinander zur Auswahl.",
  "Shows the picture with every fusion metric side by side to choose from.",
  "Affiche l'image avec toutes les métriques de fusion côte à côte pour choisir.")
K("Tooltip Focus-Algorithmen Browser Button",
  "Zeigt das Bild mit allen Fusionsverfahren nebeneinander zur Auswahl.",
  "Shows the picture with every fusion method side by side to choose from.",
  "Affiche l'image avec toutes les méthodes de fusion côte à côte pour choisir.")
K("Tooltip Algorithm ComboBox", "Das Fusionsverfahren des Bildes.", "The picture's fusion method.",
  "La méthode de fusion de l'image.")
K("Tooltip Fusion Profile Browser Button",
  "Zeigt das Bild mit allen gespeicherten Fusionsprofilen nebeneinander zur Auswahl.",
  "Shows the picture with every stored fusion profile side by side to choose from.",
  "Affiche l'image avec tous les profils de fusion enregistrés côte à côte pour choisir.")
T("Algorithmus", "Algorithm", "Algorithme")
T("Keine Profile vorhanden", "No profiles", "Aucun profil")
T("Es sind keine Profile für die Anzeige vorhanden.", "There are no profiles to show.",
  "Il n'y a aucun profil à afficher.")

# ---- Optimiser groove and opacity labels --------------------------------------------------
C("HDRPostProcessingDockWidget", "Deckkraft", "Deckkraft", "Opacity", "Opacité")
C("HDRPostProcessingDockWidget", "stärker", "stärker", "stronger", "plus fort")

# Post-processing dock, side panels III: magnifier, point of interest, painter launchers,
# information panel, web animation and video, VRML export.

# ---- Magnifier ----------------------------------------------------------------------------------
K("tooltip Radar groupBox",
  "Zeigt den Bildausschnitt unter dem Mauszeiger in voller Auflösung: links vor, rechts nach der Nachbearbeitung. Ein Klick wechselt zwischen geteilter Ansicht und nebeneinander; die Taste %1 hält den Ausschnitt fest.",
  "Shows the part of the picture under the mouse pointer at full resolution: before post-processing on the left, after it on the right. A click switches between the split view and side by side; the key %1 holds the part in place.",
  "Affiche la partie de l'image sous le pointeur en pleine résolution : avant le post-traitement à gauche, après à droite. Un clic bascule entre la vue partagée et côte à côte ; la touche %1 fige la partie.")
K("RadarWindow Button", "Vergleichsfenster", "Compare window", "Fenêtre de comparaison")
K("Tooltip RadarWindow Button",
  "Öffnet das Vergleichsfenster mit dem Bild vor und nach der Nachbearbeitung.",
  "Opens the compare window with the picture before and after post-processing.",
  "Ouvre la fenêtre de comparaison avec l'image avant et après le post-traitement.")

# ---- Point of interest --------------------------------------------------------------------------
T("Point of Interest", "Point of interest", "Point d'intérêt")
T("Point of Interest aktivieren", "Activate point of interest", "Activer le point d'intérêt")
K("tooltip Point of Interest",
  "Ein Bildbereich, den die Filter aussparen oder betonen: Mitte und Größe legen ihn fest.",
  "A region of the picture that the filters respect: its centre and size define it.",
  "Une zone de l'image que les filtres respectent : son centre et sa taille la définissent.")
K("tooltip Point of Interest aktivieren", "Schaltet den Point of Interest ein oder aus.",
  "Switches the point of interest on or off.", "Active ou désactive le point d'intérêt.")
K("Tooltip POIResetButton", "Setzt Position und Größe des Point of Interest zurück.",
  "Resets the position and size of the point of interest.",
  "Réinitialise la position et la taille du point d'intérêt.")
K("Tooltip POIOnSaveRemove Button",
  "Beim Speichern wird das Bild ohne den Point of Interest berechnet.",
  "When saving, the picture is computed without the point of interest.",
  "À l'enregistrement, l'image est calculée sans le point d'intérêt.")
K("tooltip POISize Slider", "Größe des Point of Interest.", "Size of the point of interest.",
  "Taille du point d'intérêt.")
K("tooltip POI Position", "Mitte des Point of Interest im Bild.", "Centre of the point of interest in the picture.",
  "Centre du point d'intérêt dans l'image.")
T("Größe", "Size", "Taille")
T("Position", "Position", "Position")

# ---- Painter launchers --------------------------------------------------------------------------
T("Lokale Anpassungen öffnen", "Open local adjustments", "Ouvrir les réglages locaux")
T("Korrekturfenster Öffnen", "Open correction window", "Ouvrir la fenêtre de correction")
K("tooltip SelectivePainter", "Malen Sie Masken, die Effekte auf Teile des Bildes beschränken.",
  "Paint masks that confine effects to parts of the picture.",
  "Peignez des masques qui limitent les effets à certaines parties de l'image.")
K("tooltip SelectivePainter Optimizer an/aus", "Lokale Anpassungen vor Filmtyp, Tonung und Korn anwenden.",
  "Apply the local adjustments before film type, toning and grain.",
  "Appliquer les réglages locaux avant le type de film, le virage et le grain.")
K("tooltip SelectivePainter Öffnen", "Öffnet das Fenster der lokalen Anpassungen.",
  "Opens the local adjustments window.", "Ouvre la fenêtre des réglages locaux.")
K("tooltip SelectivePainter an/aus", "Schaltet die lokalen Anpassungen im Bild ein oder aus.",
  "Switches the local adjustments in the picture on or off.",
  "Active ou désactive les réglages locaux dans l'image.")
K("tooltip Kratzer & Sensorfehler", "Entfernen Sie Kratzer und Sensorflecken mit Korrektureinheiten.",
  "Remove scratches and sensor dust with correction units.",
  "Supprimez les rayures et les poussières du capteur avec des unités de correction.")
K("tooltip Korrekturfenster Öffnen", "Öffnet das Korrekturfenster für Kratzer und Sensorflecken.",
  "Opens the correction window for scratches and sensor dust.",
  "Ouvre la fenêtre de correction des rayures et des poussières du capteur.")
K("tooltip Stencil an/aus", "Schaltet die Korrekturen im Bild ein oder aus.",
  "Switches the corrections in the picture on or off.", "Active ou désactive les corrections dans l'image.")

# ---- Information panel --------------------------------------------------------------------------
K("tooltip Informations-Assistent", "Zeigt, welche Assistenten auf das ganze Bild wirken.",
  "Shows which assistants act on the whole picture.", "Indique quels assistants agissent sur toute l'image.")
T("Fotofilm aktiv", "Film type active", "Type de film actif")
T("Optimierungs-Assistent aktiv", "Optimisation assistant active", "Assistant d'optimisation actif")
T("Farbtonung aktiv", "Colour toning active", "Virage de couleur actif")
T("Natürliches Korn aktiv", "Natural grain active", "Grain naturel actif")
T("Fraktales Korn aktiv", "Fractal grain active", "Grain fractal actif")
T("keine Sonderfunktionen aktiv", "no special functions active", "aucune fonction spéciale active")
K("tooltip InfoArea FilmType Button", "Zum Filmtyp wechseln.", "Go to the film type.", "Aller au type de film.")
K("tooltip InfoArea FilmType Clear Button", "Filmtyp zurücksetzen.", "Reset the film type.",
  "Réinitialiser le type de film.")
K("tooltip InfoArea Optimizer Button", "Zum Optimierungs-Assistenten wechseln.",
  "Go to the optimisation assistant.", "Aller à l'assistant d'optimisation.")
K("tooltip InfoArea Optimizer Clear Button", "Alle Optimierungen abschalten.", "Switch all optimisations off.",
  "Désactiver toutes les optimisations.")
K("tooltip InfoArea ColorTone Button", "Zur Farbtonung wechseln.", "Go to the colour toning.",
  "Aller au virage de couleur.")
K("tooltip InfoArea ColorTone Clear Button", "Farbtonung abschalten.", "Switch the colour toning off.",
  "Désactiver le virage de couleur.")
K("tooltip InfoArea GrainAnalog Button", "Zum natürlichen Filmkorn wechseln.", "Go to the natural film grain.",
  "Aller au grain de film naturel.")
K("tooltip InfoArea GrainAnalog Clear Button", "Natürliches Filmkorn abschalten.",
  "Switch the natural film grain off.", "Désactiver le grain de film naturel.")
K("tooltip InfoArea GrainFraktal Button", "Zum fraktalen Filmkorn wechseln.", "Go to the fractal film grain.",
  "Aller au grain de film fractal.")
K("tooltip InfoArea GrainFraktal Clear Button", "Fraktales Filmkorn abschalten.",
  "Switch the fractal film grain off.", "Désactiver le grain de film fractal.")

# ---- Web animation and video --------------------------------------------------------------------
K("tooltip Web-Animationen", "Animationen des Ergebnisses in 3D aus seiner Tiefenkarte, als Webseite oder Video.",
  "Animations of the result in 3D from its depth map, as a web page or a video.",
  "Animations du résultat en 3D à partir de sa carte de profondeur, en page web ou en vidéo.")
T("Titel:", "Title:", "Titre :")
T("Autor:", "Author:", "Auteur :")
T("Bilder:", "Frames:", "Images :")
T("Breite:", "Width:", "Largeur :")
T("Höhe:", "Height:", "Hauteur :")
T("Wände:", "Walls:", "Parois :")
T("Animation konfigurieren", "Configure animation", "Configurer l'animation")
K("Tooltip WebAnim Title", "Titel der Animation.", "Title of the animation.", "Titre de l'animation.")
K("Tooltip WebAnim Autor", "Autor der Animation.", "Author of the animation.", "Auteur de l'animation.")
K("Tooltip WebAnim Details", "Zeigt die Einstellungen der Animation.", "Shows the settings of the animation.",
  "Affiche les réglages de l'animation.")
K("Tooltip WebAnim Details Reset", "Setzt die Einstellungen der Animation zurück.",
  "Resets the settings of the animation.", "Réinitialise les réglages de l'animation.")
K("Tooltip WebAnim Images", "Anzahl der Bilder der Animation.", "Number of frames of the animation.",
  "Nombre d'images de l'animation.")
K("Tooltip WebAnim Breite", "Breite der Bilder in Pixeln.", "Width of the frames in pixels.",
  "Largeur des images en pixels.")
K("Tooltip WebAnim Focus aus", "Keine Kamerabewegung.", "No camera move.", "Pas de mouvement de caméra.")
K("Tooltip WebAnim Focus LR", "Kamera bewegt sich links und rechts.", "The camera moves left and right.",
  "La caméra se déplace à gauche et à droite.")
K("Tooltip WebAnim Focus UD", "Kamera bewegt sich auf und ab.", "The camera moves up and down.",
  "La caméra se déplace de haut en bas.")
K("Tooltip WebAnim Focus Tiefe", "Kamera bewegt sich in die Tiefe.", "The camera moves in depth.",
  "La caméra se déplace en profondeur.")
K("Tooltip WebAnim Light aus", "Keine Lichtbewegung.", "No light move.", "Pas de mouvement de lumière.")
K("Tooltip WebAnim Light LR", "Licht bewegt sich links und rechts.", "The light moves left and right.",
  "La lumière se déplace à gauche et à droite.")
K("Tooltip WebAnim Light UD", "Licht bewegt sich auf und ab.", "The light moves up and down.",
  "La lumière se déplace de haut en bas.")
K("Tooltip WebAnim Light Tiefe", "Licht bewegt sich in die Tiefe.", "The light moves in depth.",
  "La lumière se déplace en profondeur.")
K("Tooltip WebAnim Light Schatten", "Licht wirft Schatten.", "The light casts shadows.",
  "La lumière projette des ombres.")
K("Tooltip WebAnim 3D aus", "Keine Drehung.", "No rotation.", "Pas de rotation.")
K("Tooltip WebAnim 3D Xachse", "Drehung um die X-Achse.", "Rotation about the X axis.",
  "Rotation autour de l'axe X.")
K("Tooltip WebAnim 3D Yachse", "Drehung um die Y-Achse.", "Rotation about the Y axis.",
  "Rotation autour de l'axe Y.")
K("Tooltip WebAnim 3D Zachse", "Drehung um die Z-Achse.", "Rotation about the Z axis.",
  "Rotation autour de l'axe Z.")
K("Tooltip WebAnim 3D Perspektive", "Wechselnde Perspektive.", "Changing perspective.",
  "Perspective changeante.")
K("Tooltip Webanim 3D Type", "Form des Reliefs.", "Shape of the relief.", "Forme du relief.")
T("Oberfläche", "Surface", "Surface")
T("aus einem Block geschnitten", "cut from a block", "taillé dans un bloc")
T("Dupliziert", "Duplicated", "Dupliqué")
T("beleuchtete Oberfläche", "lit surface", "surface éclairée")
T("beleuchtet aus einem Block geschnitten", "lit, cut from a block", "éclairé, taillé dans un bloc")
T("beleuchtet Dupliziert", "lit, duplicated", "éclairé, dupliqué")
K("Tooltip WebAnim Anaglyph rot-cyan", "Anaglyphenbild rot-cyan.", "Red-cyan anaglyph.", "Anaglyphe rouge-cyan.")
K("Tooltip WebAnim Anaglyph rot-blau", "Anaglyphenbild rot-blau.", "Red-blue anaglyph.", "Anaglyphe rouge-bleu.")
K("Tooltip WebAnim Anaglyph rot-grün", "Anaglyphenbild rot-grün.", "Red-green anaglyph.",
  "Anaglyphe rouge-vert.")
T("Jpg-Qualität", "JPG quality", "Qualité JPG")
K("tooltip Jpg-Qualität", "JPEG-Qualität der Bilder der Animation.", "JPEG quality of the animation's frames.",
  "Qualité JPEG des images de l'animation.")
T("Web-Animation speichern", "Save web animation", "Enregistrer l'animation web")
T("Video speichern", "Save video", "Enregistrer la vidéo")
K("tooltip Web-Animation speichern", "Speichert die Animation als Webseite.",
  "Saves the animation as a web page.", "Enregistre l'animation en page web.")
K("tooltip Video speichern", "Speichert die Animation als Video.", "Saves the animation as a video.",
  "Enregistre l'animation en vidéo.")

# ---- VRML export --------------------------------------------------------------------------------
K("tooltip VRML Export", "Ein Reliefmodell des Ergebnisses aus seiner Tiefenkarte als VRML-Szene.",
  "A relief model of the result from its depth map as a VRML scene.",
  "Un modèle en relief du résultat à partir de sa carte de profondeur, en scène VRML.")
T("Vrml-Typ Oberfläche", "VRML type surface", "Type VRML surface")
T("Vrml-Typ Skulptur", "VRML type sculpture", "Type VRML sculpture")
T("Vrml-Typ solide Skulptur", "VRML type solid sculpture", "Type VRML sculpture pleine")
K("Tooltip VRML 3D Type", "Art des Modells.", "Kind of model.", "Type de modèle.")
K("Tooltip Vrml Reset", "Setzt die Einstellungen des Modells zurück.", "Resets the settings of the model.",
  "Réinitialise les réglages du modèle.")
K("Tooltip VRML Breite", "Breite des Modells in Zentimetern.", "Width of the model in centimetres.",
  "Largeur du modèle en centimètres.")
K("Tooltip VRML Höhe", "Höhe des Reliefs in Zentimetern.", "Height of the relief in centimetres.",
  "Hauteur du relief en centimètres.")
K("Tooltip VRML Thickness", "Wandstärke in Zentimetern.", "Wall thickness in centimetres.",
  "Épaisseur des parois en centimètres.")
T("VRML Kantenschutz", "VRML edge protection", "Protection des bords VRML")
K("Tooltip Vrml Kantenschutz aktivieren", "Schützt die Kanten des Modells.", "Protects the edges of the model.",
  "Protège les bords du modèle.")
K("tooltip Vrml-Qualität", "Dichte des Netzes.", "Density of the mesh.", "Densité du maillage.")
T("VRML-Datei (.wrl) speichern", "Save VRML file (.wrl)", "Enregistrer le fichier VRML (.wrl)")
K("tooltip VRML speichern", "Speichert das Modell als VRML-Datei.", "Saves the model as a VRML file.",
  "Enregistre le modèle en fichier VRML.")
T("Qualität", "Quality", "Qualité")
