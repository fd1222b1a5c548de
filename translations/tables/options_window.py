# -*- coding: utf-8 -*-
# Options window: frame and program, export, calculation, file-format and automatics pages.

# ---- Options dialog: frame and program page -----------------------------------------------
T("Deutsch", "German", "Allemand")
T("English GB", "English (UK)", "Anglais (Royaume-Uni)")
T("English US", "English (US)", "Anglais (États-Unis)")
K("French", "Französisch", "French", "Français")
K("Italian", "Italienisch", "Italian", "Italien")
K("Espanol", "Spanisch", "Spanish", "Espagnol")
K("Japanese", "Japanisch", "Japanese", "Japonais")
K("Russian", "Russisch", "Russian", "Russe")
T("Einstellungen", "Settings", "Réglages")
T("Programm", "Program", "Programme")
T("Export", "Export", "Exportation")
T("Berechnung", "Calculation", "Calcul")
T("Speicherformate", "File formats", "Formats de fichier")
T("Automatiken", "Automatics", "Automatismes")
T("Einstellungen auf Standardwerte zurücksetzen", "Reset the settings to their defaults",
  "Rétablir les valeurs par défaut des réglages")
T("Einstellungen Bestätigen", "Confirm the settings and close the window",
  "Confirmer les réglages et fermer la fenêtre")
T("Einstellungen Abbrechen", "Discard the changes and close the window",
  "Abandonner les modifications et fermer la fenêtre")
T("Einstellungen Übernehmen", "Apply the settings without closing the window",
  "Appliquer les réglages sans fermer la fenêtre")
C("HDROptionsWindow", "Einstellungen Bestätigen", "Einstellungen bestätigen und Fenster schließen",
  "Confirm the settings and close the window", "Confirmer les réglages et fermer la fenêtre")
C("HDROptionsWindow", "Einstellungen Abbrechen", "Änderungen verwerfen und Fenster schließen",
  "Discard the changes and close the window", "Abandonner les modifications et fermer la fenêtre")
C("HDROptionsWindow", "Einstellungen Übernehmen", "Einstellungen übernehmen, ohne das Fenster zu schließen",
  "Apply the settings without closing the window", "Appliquer les réglages sans fermer la fenêtre")
T("Standardpfade", "Default folders", "Dossiers par défaut")
T("Projekte", "Projects", "Projets")
T("Belichtungsreihen", "Exposure series", "Séries d'expositions")
T("Einzelbilder", "Single images", "Images isolées")
T("Ergebnisbilder", "Result images", "Images résultantes")
T("Voreinstellungen", "Presets", "Préréglages")
T("Pfad auswählen", "Choose folder", "Choisir le dossier")
K("PATH_PROJECTS", "Ordner, in dem die Dateiauswahl für Projektdateien beginnt",
  "Folder in which the file dialog for project files starts",
  "Dossier dans lequel s'ouvre la sélection des fichiers de projet")
K("PATH_SERIES", "Ordner, in dem die Dateiauswahl für Belichtungsreihen beginnt",
  "Folder in which the file dialog for exposure series starts",
  "Dossier dans lequel s'ouvre la sélection des séries d'expositions")
K("PATH_SINGLE", "Ordner, in dem die Dateiauswahl für Einzelbilder beginnt",
  "Folder in which the file dialog for single images starts",
  "Dossier dans lequel s'ouvre la sélection des images isolées")
K("PATH_RESULTS", "Ordner, in dem die Ergebnisbilder gespeichert werden",
  "Folder in which the result images are saved",
  "Dossier dans lequel les images résultantes sont enregistrées")
K("PATH_PRESETS", "Ordner, in dem die Dateiauswahl für Voreinstellungen beginnt",
  "Folder in which the file dialog for presets starts",
  "Dossier dans lequel s'ouvre la sélection des préréglages")
T("Gamma Optionen", "Gamma options", "Options gamma")
T("HDR Gamma-Wert", "HDR gamma value", "Valeur gamma HDR")
K("Tooltip HDR Gamma Wert", "Gamma-Wert, mit dem HDR-Bilder (Fließkomma-Formate) gespeichert werden",
  "Gamma value with which HDR images (floating-point formats) are saved",
  "Valeur gamma avec laquelle les images HDR (formats à virgule flottante) sont enregistrées")
T("Wird nur bei Fließkomma-Bildformaten genutzt.", "Used for floating-point image formats only.",
  "Utilisé uniquement pour les formats d'image à virgule flottante.")
T("HDR-Gamma in der Bildanzeige", "HDR gamma in the image view", "Gamma HDR dans l'affichage de l'image")
K("Tooltip HDR Gamma View", "Wendet den HDR-Gamma-Wert auch in der Bildanzeige an",
  "Applies the HDR gamma value in the image view as well",
  "Applique aussi la valeur gamma HDR dans l'affichage de l'image")
T("Sprache", "Language", "Langue")
T("Anzeigesprache", "Display language", "Langue d'affichage")
T("Erfordert einen Neustart des Programms.", "Requires a restart of the program.",
  "Nécessite un redémarrage du programme.")
K("Messagebox Erfordert einen Neustart des Programms.",
  "Die neue Sprache wird erst nach einem Neustart des Programms verwendet.",
  "The new language takes effect after the program has been restarted.",
  "La nouvelle langue sera utilisée après le redémarrage du programme.")
T("GPU Beschleunigung", "GPU acceleration", "Accélération GPU")
T("OpenCL verwenden", "Use OpenCL", "Utiliser OpenCL")
T("OpenCL aktivieren/deaktivieren", "Switch OpenCL on or off", "Activer ou désactiver OpenCL")
T("OpenCL nicht verfügbar", "OpenCL not available", "OpenCL non disponible")
K("Groupbox ToolTips", "ToolTips", "Tooltips", "Infobulles")
T("ToolTips Aktivieren", "Show tooltips", "Afficher les infobulles")
T("ToolTips aktivieren/deaktivieren", "Switch the tooltips on or off", "Activer ou désactiver les infobulles")
T("Fortschrittsanzeige", "Progress display", "Affichage de la progression")
T("Fortschrittsbalken:", "Progress bar:", "Barre de progression :")
K("tooltip ProgressBar ComboBox", "Legt fest, wann das Fortschrittsfenster während einer Berechnung erscheint",
  "Chooses when the progress window appears during a calculation",
  "Détermine quand la fenêtre de progression apparaît pendant un calcul")
K("ProgressBar Nie", "Nie", "Never", "Jamais")
K("ProgressBar nach 1/2 Sekunden", "nach 1/2 Sekunde", "after 1/2 second", "après 1/2 seconde")
K("ProgressBar nach 1 Sekunden", "nach 1 Sekunde", "after 1 second", "après 1 seconde")
K("ProgressBar Immer", "Immer", "Always", "Toujours")
T("Kompression", "Compression", "Compression")
K("Tooltip Projektkompression",
  "Kompressionsstufe der Projektdateien und Zwischenspeicher: höhere Stufen sparen Platz, brauchen aber mehr Zeit",
  "Compression level of project files and buffers: higher levels save space but take more time",
  "Niveau de compression des fichiers de projet et des tampons : un niveau élevé économise de la place mais prend plus de temps")
T("Undo", "Undo", "Annulation")
T("Undo-Speicherung", "Undo storage", "Enregistrement des annulations")
T("Undo Stufen in Projekten speichern", "Save undo steps in projects", "Enregistrer les étapes d'annulation dans les projets")
K("Tooltip Undo in Projekten speichern", "Speichert die Undo-Stufen mit dem Projekt, sodass sie nach dem Laden wieder zur Verfügung stehen",
  "Saves the undo steps with the project so that they are available again after loading",
  "Enregistre les étapes d'annulation avec le projet pour qu'elles soient de nouveau disponibles après le chargement")
T("maximale Undo-Stufen", "maximum undo steps", "étapes d'annulation maximales")
K("tooltip m_pUndoMaxAmount", "Höchstzahl der Undo-Stufen, die aufbewahrt werden",
  "Largest number of undo steps that are kept", "Nombre maximal d'étapes d'annulation conservées")
T("minimal freier Speicherplatz", "minimum free disk space", "espace disque libre minimal")
K("Tooltip UndoSafetySpeicherplatz", "Undo-Stufen werden nur gespeichert, solange mindestens so viel Speicherplatz frei bleibt",
  "Undo steps are saved only while at least this much disk space stays free",
  "Les étapes d'annulation ne sont enregistrées que tant qu'au moins cet espace disque reste libre")
K("Groupbox Previewgröße", "Vorschaugröße", "Preview size", "Taille de l'aperçu")
T("Previewgröße", "Preview size", "Taille de l'aperçu")
T("1:1 Pixel", "1:1 pixels", "Pixels 1:1")
K("Tooltip 1:1 Pixel", "Die Vorschau rechnet mit den Bildern in voller Größe (Pixel für Pixel)",
  "The preview works on the images at full size (pixel for pixel)",
  "L'aperçu travaille sur les images en taille réelle (pixel par pixel)")
K("Tooltip Schnell", "Die Vorschau rechnet mit kleinen Bildern und reagiert dadurch besonders schnell",
  "The preview works on small images and therefore reacts very quickly",
  "L'aperçu travaille sur de petites images et réagit donc très rapidement")
K("Tooltip HDR Preview Size", "Größe der Vorschaubilder in Megapixel",
  "Size of the preview images in megapixels", "Taille des images d'aperçu en mégapixels")

# Options dialog: help texts of the tabs (shown in the information area)
K("HDROptionsWindow Programm nevko",
  "<b>Programm</b><br/>Hier legen Sie die Standardordner der Dateiauswahl, die Anzeigesprache, die GPU-Beschleunigung und die Fortschrittsanzeige fest.<br/><br/>",
  "<b>Program</b><br/>Here you choose the default folders of the file dialogs, the display language, GPU acceleration and the progress display.<br/><br/>",
  "<b>Programme</b><br/>Choisissez ici les dossiers par défaut des sélections de fichiers, la langue d'affichage, l'accélération GPU et l'affichage de la progression.<br/><br/>")
K("HDROptionsWindow ToolTips",
  "<b>ToolTips</b><br/>Kurze Erklärungen erscheinen, wenn der Mauszeiger auf einem Bedienelement ruht.<br/><br/>",
  "<b>Tooltips</b><br/>Short explanations appear while the mouse pointer rests on a control.<br/><br/>",
  "<b>Infobulles</b><br/>De courtes explications apparaissent lorsque le pointeur de la souris reste sur une commande.<br/><br/>")
K("HDROptionsWindow Compression",
  "<b>Kompression</b><br/>Projektdateien und Zwischenspeicher können komprimiert werden. Höhere Stufen sparen Speicherplatz, brauchen aber mehr Zeit.<br/><br/>",
  "<b>Compression</b><br/>Project files and buffers can be compressed. Higher levels save disk space but take more time.<br/><br/>",
  "<b>Compression</b><br/>Les fichiers de projet et les tampons peuvent être compressés. Un niveau élevé économise de l'espace disque mais prend plus de temps.<br/><br/>")
K("HDROptionsWindow Undo",
  "<b>Undo</b><br/>Legt fest, wie viele Undo-Stufen aufbewahrt werden, ob sie im Projekt gespeichert werden und wie viel Speicherplatz mindestens frei bleiben muss.<br/><br/>",
  "<b>Undo</b><br/>Chooses how many undo steps are kept, whether they are saved in the project and how much disk space must stay free.<br/><br/>",
  "<b>Annulation</b><br/>Détermine combien d'étapes d'annulation sont conservées, si elles sont enregistrées dans le projet et combien d'espace disque doit rester libre.<br/><br/>")
K("HDROptionsWindow Previewsize",
  "<b>Vorschaugröße</b><br/>Kleinere Vorschaubilder machen die Bearbeitung schneller; das Ergebnis wird immer in voller Größe berechnet.<br/><br/>",
  "<b>Preview size</b><br/>Smaller preview images make editing faster; the result is always calculated at full size.<br/><br/>",
  "<b>Taille de l'aperçu</b><br/>Des images d'aperçu plus petites accélèrent le travail ; le résultat est toujours calculé en taille réelle.<br/><br/>")
K("HDROptionsWindow Berechnung nevko",
  "<b>Berechnung</b><br/>Einstellungen der Bildberechnung: Qualität, Abtastdichte, Optimierung der Belichtung, Tone-Mapping und Luminanzgewichtung.",
  "<b>Calculation</b><br/>Settings of the image calculation: quality, sampling density, exposure optimisation, tone mapping and luminance weighting.",
  "<b>Calcul</b><br/>Réglages du calcul de l'image : qualité, densité d'échantillonnage, optimisation de l'exposition, mappage tonal et pondération de la luminance.")
K("HDROptionsWindow Fileformat",
  "<b>Speicherformate</b><br/>Voreinstellungen der Bildformate beim Speichern, etwa die JPEG-Qualität und die Kompression von TIFF-Dateien.",
  "<b>File formats</b><br/>Defaults of the image formats used for saving, such as the JPEG quality and the compression of TIFF files.",
  "<b>Formats de fichier</b><br/>Réglages par défaut des formats d'image à l'enregistrement, comme la qualité JPEG et la compression des fichiers TIFF.")
K("HDROptionsWindow Automatics",
  "<b>Automatiken</b><br/>Arbeitsschritte, die das Programm selbständig ausführt, und die Sicherheitsabfragen vor folgenreichen Aktionen.",
  "<b>Automatics</b><br/>Steps the program carries out on its own, and the safety questions before far-reaching actions.",
  "<b>Automatismes</b><br/>Étapes que le programme exécute de lui-même et questions de sécurité avant les actions lourdes de conséquences.")
T("Das Abschalten der Sicherheitsabfragen ist gefährlich.",
  "Switching the safety questions off is dangerous.",
  "Désactiver les questions de sécurité est dangereux.")
K("Achtung: Abtastdichte Stufe 5",
  "Achtung: Die Abtastdichte \"extrem\" verlängert die Berechnung erheblich.",
  "Caution: the sampling density \"extreme\" makes the calculation considerably longer.",
  "Attention : la densité d'échantillonnage « extrême » allonge considérablement le calcul.")
K("Achtung: Abtastdichte Stufe 6",
  "Achtung: Die Abtastdichte \"ultimativ\" verlängert die Berechnung sehr stark und braucht viel Arbeitsspeicher.",
  "Caution: the sampling density \"ultimate\" makes the calculation much longer and needs a lot of memory.",
  "Attention : la densité d'échantillonnage « ultime » allonge fortement le calcul et demande beaucoup de mémoire.")
K("BundleIndentifier nicht gefuneden",
  "Das gewählte Programm kann nicht als Bildbearbeiter verwendet werden.",
  "The chosen program cannot be used as an image editor.",
  "Le programme choisi ne peut pas être utilisé comme éditeur d'images.")
T("Programm auswählen", "Choose program", "Choisir le programme")

# ---- Options dialog: export page ----------------------------------------------------------
T("Programme (*.desktop);;Alle Dateien (*)", "Programs (*.desktop);;All files (*)",
  "Programmes (*.desktop);;Tous les fichiers (*)")
T("Externe Programme", "External programs", "Programmes externes")
T("Exportformat:", "Export format:", "Format d'exportation :")
T("TIF 8-Bit (*.tif)", "TIF 8-bit (*.tif)", "TIF 8 bits (*.tif)")
T("Jpeg 8-Bit (*.jpg)", "JPEG 8-bit (*.jpg)", "JPEG 8 bits (*.jpg)")
T("TIFF 16-Bit (*.tiff)", "TIFF 16-bit (*.tiff)", "TIFF 16 bits (*.tiff)")
K("tooltip Exportformat", "Dateiformat der Bilder, die an externe Programme übergeben werden",
  "File format of the images handed to external programs",
  "Format de fichier des images transmises aux programmes externes")
T("Exportdateien im Originalpfad speichern", "Save export files in the original folder",
  "Enregistrer les fichiers exportés dans le dossier d'origine")
K("Tooltip im Originalpfad speichern", "Die übergebenen Bilder werden neben den Ausgangsbildern gespeichert",
  "The images handed over are saved beside the source images",
  "Les images transmises sont enregistrées à côté des images sources")
T("Datei-Prefix:", "File prefix:", "Préfixe du fichier :")
T("Prefix eingeben", "Enter a prefix", "Saisir un préfixe")
T("Datei-Suffix:", "File suffix:", "Suffixe du fichier :")
T("Suffix eingeben", "Enter a suffix", "Saisir un suffixe")
K("Suffix Extend on FileExist", "So wird der Dateiname gebildet; gibt es die Datei schon, wird er um eine Nummer ergänzt",
  "This is how the file name is formed; if the file exists already, a number is added",
  "Voici comment le nom du fichier est formé ; si le fichier existe déjà, un numéro est ajouté")
T("Bildbearbeiter", "Image editor", "Éditeur d'images")
T("Bildbearbeiter CS6", "Image editor CS6", "Éditeur d'images CS6")
T("Bildbearbeiter LR4", "Image editor LR4", "Éditeur d'images LR4")
T("Bildbearbeiter ELE11", "Image editor ELE11", "Éditeur d'images ELE11")
K("EXTERNAL_EDITOR", "Programm, an das die Bilder übergeben werden; mit \"...\" auswählen",
  "Program to which the images are handed; choose it with \"...\"",
  "Programme auquel les images sont transmises ; choisissez-le avec « ... »")

# ---- Options dialog: calculation page -----------------------------------------------------
T("Qualität", "Quality", "Qualité")
K("Warnung CalcOptions", "Höhere Werte verbessern das Ergebnis, verlängern aber die Berechnung.",
  "Higher values improve the result but make the calculation longer.",
  "Des valeurs plus élevées améliorent le résultat mais allongent le calcul.")
T("Berechnungsqualität", "Calculation quality", "Qualité du calcul")
T("minimal", "minimum", "minimale")
T("maximal", "maximum", "maximale")
K("m_pQualitySlider", "Größe des Bereichs, aus dem jeder Bildpunkt berechnet wird",
  "Size of the area from which each pixel is calculated", "Taille de la zone à partir de laquelle chaque pixel est calculé")
T("Superquadrik", "Superquadric", "Superquadrique")
T("klein", "small", "petit")
T("groß", "large", "grand")
K("m_pSuperquadricSlider", "Form des Berechnungsbereichs, von rund bis eckig",
  "Shape of the calculation area, from round to square", "Forme de la zone de calcul, de ronde à carrée")
K("m_pQualityLabel", "Form und Größe des Berechnungsbereichs", "Shape and size of the calculation area",
  "Forme et taille de la zone de calcul")
T("Abtastrate", "Sampling rate", "Taux d'échantillonnage")
T("ultra", "ultra", "ultra")
T("extrem", "extreme", "extrême")
T("ultimativ", "ultimate", "ultime")
K("Tooltip Abtastrate low", "Dichte, mit der die Bilder abgetastet werden; höhere Stufen sind genauer, aber langsamer",
  "Density with which the images are sampled; higher levels are more precise but slower",
  "Densité d'échantillonnage des images ; les niveaux élevés sont plus précis mais plus lents")
T("Stacking Optionen", "Stacking options", "Options d'empilement")
T("Glättungsmodus", "Smoothing mode", "Mode de lissage")
T("Linear", "Linear", "Linéaire")
T("Bilinear", "Bilinear", "Bilinéaire")
T("Trilinear", "Trilinear", "Trilinéaire")
T("Quadlinear", "Quadlinear", "Quadrilinéaire")
K("m_pBlurModeComboBox", "Verfahren, mit dem die Übergänge zwischen den Bildern geglättet werden",
  "Method with which the transitions between the images are smoothed",
  "Méthode de lissage des transitions entre les images")
T("Belichtungskurve", "Exposure curve", "Courbe d'exposition")
T("dunkel", "dark", "sombre")
T("hell", "bright", "clair")
K("m_pOptimizeSlider", "Verlauf der Belichtungskurve, von dunkel bis hell",
  "Course of the exposure curve, from dark to bright", "Allure de la courbe d'exposition, de sombre à clair")
K("m_pOptimizeLabel", "Die Belichtungskurve", "The exposure curve", "La courbe d'exposition")
T("Tonemapping Optionen", "Tone mapping options", "Options de mappage tonal")
T("Iterationen", "Iterations", "Itérations")
T("keine", "none", "aucune")
K("Tooltip Options m_pTM3dRSlider", "Anzahl der Durchläufe des räumlichen Tone-Mappings",
  "Number of passes of the spatial tone mapping", "Nombre de passes du mappage tonal spatial")
T("Luminanzkonvertierung", "Luminance conversion", "Conversion de la luminance")
T("SCA (Smart Colorspace Adaption) verwenden", "Use SCA (smart colour space adaptation)",
  "Utiliser SCA (adaptation intelligente de l'espace colorimétrique)")
K("Tooltip SCA (Smart Colorspace Adaption) verwenden", "Bestimmt die Gewichte der Farbkanäle automatisch aus dem Bild",
  "Determines the weights of the colour channels automatically from the image",
  "Détermine automatiquement les poids des canaux de couleur à partir de l'image")
T("Supersampling (erhöhte Berechnungszeit)", "Supersampling (longer calculation)", "Suréchantillonnage (calcul plus long)")
K("Tooltip Supersampling", "Bestimmt die Gewichte für jeden Bildpunkt einzeln; genauer, aber langsamer",
  "Determines the weights for each pixel separately; more precise but slower",
  "Détermine les poids séparément pour chaque pixel ; plus précis mais plus lent")
T("Benutzer", "User", "Utilisateur")
T("SDTV", "SDTV", "SDTV")
T("HDTV", "HDTV", "HDTV")
K("m_pLuminancePresetsComboBox", "Vorgaben für die Gewichte der Farbkanäle", "Presets for the weights of the colour channels",
  "Préréglages des poids des canaux de couleur")
T("Rot", "Red", "Rouge")
T("Grün", "Green", "Vert")
T("Blau", "Blue", "Bleu")
K("m_pLuminanceRSlider", "Anteil des roten Kanals an der Helligkeit", "Share of the red channel in the brightness",
  "Part du canal rouge dans la luminosité")
K("m_pLuminanceGSlider", "Anteil des grünen Kanals an der Helligkeit", "Share of the green channel in the brightness",
  "Part du canal vert dans la luminosité")
K("m_pLuminanceBSlider", "Anteil des blauen Kanals an der Helligkeit", "Share of the blue channel in the brightness",
  "Part du canal bleu dans la luminosité")
K("m_pLuminanceColorLabel", "Farbkreis", "Colour circle", "Cercle chromatique")
K("m_pLuminanceGrayLabel", "Helligkeit des Farbkreises mit den gewählten Gewichten",
  "Brightness of the colour circle with the chosen weights",
  "Luminosité du cercle chromatique avec les poids choisis")

# ---- Options dialog: file-format page -----------------------------------------------------
T("Jpeg", "JPEG", "JPEG")
T("kleine Datei", "small file", "petit fichier")
K("Tooltip jpg qualität", "Qualität der JPEG-Kompression; höhere Qualität ergibt größere Dateien",
  "Quality of the JPEG compression; higher quality gives larger files",
  "Qualité de la compression JPEG ; une qualité élevée donne des fichiers plus gros")
T("Optimiertes Jpeg", "Optimised JPEG", "JPEG optimisé")
K("Tooltip Jpeg optimize", "Optimiert die Kodierung für etwas kleinere Dateien",
  "Optimises the coding for slightly smaller files", "Optimise le codage pour des fichiers un peu plus petits")
T("Progressive Jpeg speichern", "Save progressive JPEG", "Enregistrer en JPEG progressif")
K("Tooltip Jpeg progressive", "Das Bild wird beim Laden im Browser schrittweise schärfer",
  "The image gets sharper step by step while it loads in a browser",
  "L'image devient progressivement nette pendant son chargement dans un navigateur")
T("Tiff", "TIFF", "TIFF")
T("nicht komprimiert", "uncompressed", "non compressé")
T("Packbits", "PackBits", "PackBits")
T("Deflate", "Deflate", "Deflate")
T("LZW", "LZW", "LZW")
K("Tooltip Fileformat Tif Compression Type", "Kompressionsverfahren für TIFF-Dateien",
  "Compression method of TIFF files", "Méthode de compression des fichiers TIFF")
T("Png", "PNG", "PNG")
K("png compress schnell", "schnelle Kompression", "fast compression", "compression rapide")
K("png compress normal", "normale Kompression", "normal compression", "compression normale")
K("png compress maximal", "maximale Kompression", "maximum compression", "compression maximale")
K("Tooltip Fileformat Png Compression Type", "Kompressionsstufe für PNG-Dateien",
  "Compression level of PNG files", "Niveau de compression des fichiers PNG")
T("Interlaced", "Interlaced", "Entrelacé")
K("Tooltip png interlace", "Das Bild wird beim Laden im Browser schrittweise aufgebaut",
  "The image builds up step by step while it loads in a browser",
  "L'image se construit progressivement pendant son chargement dans un navigateur")

# ---- Options dialog: automatics page ------------------------------------------------------
T("Primäre Anzeige", "Primary display", "Affichage principal")
T("Erste Bildanzeige:", "First image shown:", "Première image affichée :")
T("Focus-Stack-Bild", "Focus stack image", "Image d'empilement de mise au point")
T("Post-Processing", "Post-processing", "Post-traitement")
K("Tooltip AutoFirstImage ComboBox", "Welches Bild nach einer Berechnung zuerst angezeigt wird",
  "Which image is shown first after a calculation", "Image affichée en premier après un calcul")
T("Focus-Stacking Algorithmen", "Focus stacking algorithms", "Algorithmes d'empilement de mise au point")
T("Focus-Stacking Algorithmen zurücksetzen", "Reset the focus stacking algorithms",
  "Réinitialiser les algorithmes d'empilement de mise au point")
K("tooltip Focus-Stacking Algorithmen", "Setzt die Focus-Stacking-Algorithmen bei jeder neuen Belichtungsreihe auf ihre Standardwerte zurück",
  "Resets the focus stacking algorithms to their defaults for every new exposure series",
  "Rétablit les valeurs par défaut des algorithmes d'empilement à chaque nouvelle série d'expositions")
K("Post-Processing Automatik Groupbox", "Post-Processing", "Post-processing", "Post-traitement")
T("Körnungs-Engine auf Standardwerte zurücksetzen", "Reset the grain engine to its defaults",
  "Rétablir les valeurs par défaut du moteur de grain")
K("tooltip Körnungs-Engine zurücksetzen", "Setzt die Körnungs-Engine bei jeder neuen Belichtungsreihe auf ihre Standardwerte zurück",
  "Resets the grain engine to its defaults for every new exposure series",
  "Rétablit les valeurs par défaut du moteur de grain à chaque nouvelle série d'expositions")
T("Sicherheitsabfragen", "Safety questions", "Questions de sécurité")
T("Sicherheitsabfragen immer anzeigen", "Always ask safety questions", "Toujours poser les questions de sécurité")
K("Tooltip Sicherheitsabfragen CheckBox", "Fragt vor Aktionen, die sich nicht rückgängig machen lassen, noch einmal nach",
  "Asks again before actions that cannot be undone", "Demande confirmation avant les actions irréversibles")
T("Informationsdialoge immer anzeigen", "Always show information dialogs", "Toujours afficher les dialogues d'information")
K("Tooltip Informationsdialoge CheckBox", "Zeigt Hinweisfenster auch dann, wenn sie schon einmal ausgeblendet wurden",
  "Shows information windows even when they were hidden before",
  "Affiche les fenêtres d'information même si elles ont été masquées auparavant")
T("automatische Undo-Punkte", "Automatic undo points", "Points d'annulation automatiques")
T("automatischen Undo-Punkt vor der RAW-Entwicklung", "automatic undo point before RAW development",
  "point d'annulation automatique avant le développement RAW")
K("Tooltip AutoUndoRAW CheckBox", "Legt vor der RAW-Entwicklung einen Undo-Punkt an",
  "Creates an undo point before the RAW development", "Crée un point d'annulation avant le développement RAW")
T("automatischen Undo-Punkt vor dem HDR-Painter", "automatic undo point before the HDR painter",
  "point d'annulation automatique avant le pinceau HDR")
K("Tooltip AutoUndoHDRpaint CheckBox", "Legt vor dem Malen mit dem HDR-Painter einen Undo-Punkt an",
  "Creates an undo point before painting with the HDR painter",
  "Crée un point d'annulation avant de peindre avec le pinceau HDR")
T("automatischen Undo-Punkt vor der Sensorfehlerkorrektur", "automatic undo point before the sensor defect correction",
  "point d'annulation automatique avant la correction des défauts du capteur")
K("Tooltip AutoUndoStencil CheckBox", "Legt vor der Sensorfehlerkorrektur einen Undo-Punkt an",
  "Creates an undo point before the sensor defect correction",
  "Crée un point d'annulation avant la correction des défauts du capteur")
T("automatischen Undo-Punkt vor dem selektiven Zeichnen", "automatic undo point before selective painting",
  "point d'annulation automatique avant la peinture sélective")
K("Tooltip AutoUndoSelectivePaint CheckBox", "Legt vor dem selektiven Zeichnen einen Undo-Punkt an",
  "Creates an undo point before selective painting", "Crée un point d'annulation avant la peinture sélective")
T("Bildvorbereitung", "Image preparation", "Préparation des images")
T("Bildvorbereitung bei Import anzeigen", "Show image preparation on import",
  "Afficher la préparation des images à l'importation")
K("Tooltip BildvorbereitungImport CheckBox", "Zeigt beim Import von Bildern das Fenster der Bildvorbereitung",
  "Shows the image preparation window when images are imported",
  "Affiche la fenêtre de préparation des images lors de l'importation")
T("Bildspeicherung", "Image saving", "Enregistrement des images")
K("Beim Speichern PreviewMode Frage stellen", "Beim Speichern im Vorschaumodus nachfragen",
  "Ask when saving in preview mode", "Demander lors de l'enregistrement en mode aperçu")
K("Tooltip AutoSaveImagePreviewModeCheckBox CheckBox",
  "Fragt beim Speichern im Vorschaumodus, ob das Ergebnis in voller Größe berechnet werden soll",
  "Asks when saving in preview mode whether the result is to be calculated at full size",
  "Demande, lors d'un enregistrement en mode aperçu, s'il faut calculer le résultat en taille réelle")
K("Beim Speichern CropWindow anzeigen", "Beim Speichern das Zuschneidefenster anzeigen",
  "Show the crop window when saving", "Afficher la fenêtre de recadrage à l'enregistrement")
K("Tooltip AutoSaveImageCropWindowCheckBox CheckBox", "Bietet vor dem Speichern an, das Ergebnis zuzuschneiden",
  "Offers to crop the result before saving", "Propose de recadrer le résultat avant l'enregistrement")
T("bei Aktivierung automatisch volle Auflösung aktivieren", "switch to full resolution automatically when activated",
  "passer automatiquement en pleine résolution à l'activation")
K("Tooltip AutoPOIFullsize CheckBox", "Schaltet beim Einschalten des interessanten Bereichs auf volle Auflösung um",
  "Switches to full resolution when the point of interest is switched on",
  "Passe en pleine résolution lorsque la zone d'intérêt est activée")
T("Bilddatenbrowser / Stapelverarbeitung", "Image browser / batch processing", "Navigateur d'images / traitement par lots")
T("im Bilddatenbrowser / Stapelverarbeitung 'Unterordner einbeziehen'' aktivieren",
  "switch on 'include sub-folders' in the image browser / batch processing",
  "activer « inclure les sous-dossiers » dans le navigateur d'images / traitement par lots")
K("Tooltip BatchRecursive CheckBox", "Der Bilddatenbrowser und die Stapelverarbeitung durchsuchen auch Unterordner",
  "The image browser and batch processing search sub-folders too",
  "Le navigateur d'images et le traitement par lots parcourent aussi les sous-dossiers")
T("den Bilddatenbrowser automatisch mit dem zuletzt genutzten Verzeichnis starten",
  "start the image browser with the folder used last", "ouvrir le navigateur d'images sur le dernier dossier utilisé")
K("Tooltip BatchAutoLoad CheckBox", "Der Bilddatenbrowser öffnet beim Start den zuletzt genutzten Ordner",
  "The image browser opens the folder used last when it starts",
  "Le navigateur d'images ouvre au démarrage le dernier dossier utilisé")
T("automatisch die Datenextension hinzufügen", "add the file extension automatically",
  "ajouter automatiquement l'extension du fichier")
K("Tooltip AutoAddExtension CheckBox", "Ergänzt beim Speichern die passende Dateiendung, wenn sie fehlt",
  "Adds the matching file extension when saving if it is missing",
  "Ajoute l'extension de fichier adéquate à l'enregistrement si elle manque")
