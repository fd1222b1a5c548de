# -*- coding: utf-8 -*-
"""Translations of the user-interface texts, read by fill_translations.py.

The sources are German texts or translation keys. Rows:
  T(source, english, french)              German text: the German translation is the source
  K(key, german, english, french)         translation key: all three languages given
  C(context, source, german, english, french)  a row for one context only (wins over T/K)
french may be None: the French file then gets the English text.
"""

import os

TABLE = {}


def T(source, en, fr=None):
    TABLE[source] = (None, en, fr)


def K(key, de, en, fr=None):
    TABLE[key] = (de, en, fr)


def C(context, source, de, en, fr=None):
    TABLE[(context, source)] = (de, en, fr)


# ---- Product ------------------------------------------------------------------------------
C("Program", "Nevko", "Nevko", "Nevko", "Nevko")
C("Program", "Arvello", "Arvello", "Arvello", "Arvello")

# ---- Common words -------------------------------------------------------------------------
T("OK", "OK", "OK")
T("Ok", "OK", "OK")
T("Abbrechen", "Cancel", "Annuler")
T("Übernehmen", "Apply", "Appliquer")
T("Fortfahren", "Continue", "Continuer")
T("Schließen", "Close", "Fermer")
T("Ja", "Yes", "Oui")
T("Nein", "No", "Non")
T("Warnung", "Warning", "Avertissement")
T("Fehler", "Error", "Erreur")
T("Hinweis", "Note", "Remarque")
T("Information", "Information", "Information")
T("Informationen", "Information", "Informations")
T("aus", "off", "désactivé")
T("an", "on", "activé")
T("hoch", "high", "élevé")
T("gering", "low", "faible")
T("niedrig", "low", "faible")
T("normal", "normal", "normal")
T("schnell", "fast", "rapide")
T("beliebig", "unlimited", "illimité")
T("automatisch", "automatic", "automatique")
T("Stufe", "Level", "Niveau")
T("%", "%", "%")
T(" GB", " GB", " Go")
T(" MB", " MB", " Mo")
T(" %", " %", " %")
T(" px", " px", " px")
T("1", "1", "1")
T("5", "5", "5")
T("10", "10", "10")
T("20", "20", "20")
T("50", "50", "50")
T("100", "100", "100")
T("Megapixel", "Megapixels", "mégapixels")
T("Dateiname", "file name", "nom du fichier")
T("...", "...", "...")

# ---- Progress, loading, model -------------------------------------------------------------
T("Fortschritt", "Progress", "Progression")
T("Es ist ein Fehler aufgetreten, Protokoll oder fortfahren",
  "An error occurred: read the log or continue",
  "Une erreur s'est produite : consultez le journal ou continuez")
T("Ladevorgang", "Loading", "Chargement")
T("Lade Bild", "Loading image", "Chargement de l'image")
T("Prüfe Datei", "Checking file", "Vérification du fichier")
T("Datei ist kein Bild", "The file is not an image", "Le fichier n'est pas une image")
T("Bild einladen", "Load image", "Charger une image")
T("Bilder laden", "Loading images", "Chargement des images")
T("Es steht nicht genügend Arbeitsspeicher zur Verfügung.",
  "There is not enough memory available.",
  "La mémoire disponible est insuffisante.")

# ---- Widget kit ---------------------------------------------------------------------------
K("tooltip LineEdit Clear Button", "Eingabe löschen", "Clear the text", "Effacer le texte")

# ---- Statistics window and report ---------------------------------------------------------
K("Statistic Window Title", "Nutzungsstatistik", "Usage statistics", "Statistiques d'utilisation")
K("Statistic Exit", "Schließen", "Close", "Fermer")
K("tooltip StatistikWindow verlassen", "Statistikfenster schließen", "Close the statistics window",
  "Fermer la fenêtre des statistiques")
T("Statistik", "Statistics", "Statistiques")
T("Programmstarts", "Program starts", "Démarrages du programme")
T("Laden & Speichern", "Loading & saving", "Chargement et enregistrement")
T("Belichtungsreihen eingeladen", "Exposure series loaded", "Séries d'expositions chargées")
T("Ergebnisbilder gespeichert", "Result images saved", "Images résultantes enregistrées")
T("Bestehende Projekte eingeladen", "Existing projects loaded", "Projets existants chargés")
T("Neue Projekte angelegt", "New projects created", "Nouveaux projets créés")
T("In Belichtungsreihen geladene Bilddateien", "Image files loaded into exposure series",
  "Fichiers image chargés dans des séries d'expositions")
T("Durchschnittliche Anzahl Bilddateien pro Belichtungsreihe", "Average number of image files per exposure series",
  "Nombre moyen de fichiers image par série d'expositions")
T("Höchste Anzahl von Bilddateien in einer Belichtungsreihe", "Largest number of image files in one exposure series",
  "Nombre maximal de fichiers image dans une série d'expositions")
T("Größte geladene Bilddatei (in Megapixel)", "Largest image file loaded (in megapixels)",
  "Plus grand fichier image chargé (en mégapixels)")
T("An Externe Programme übertragene Bilddateien", "Image files sent to external programs",
  "Fichiers image transmis à des programmes externes")
T("An Externe Programme übertragene Belichtungsreihen", "Exposure series sent to external programs",
  "Séries d'expositions transmises à des programmes externes")
T("Vom Plugin importierte Bilddateien", "Image files imported by the plug-in", "Fichiers image importés par le module externe")
T("Gesicherte Wiederherstellungspunkte", "Restore points saved", "Points de restauration enregistrés")
T("Geladene Wiederherstellungspunkte", "Restore points loaded", "Points de restauration chargés")
T("Einzelbilder per Drag & Drop geladen", "Single images loaded by drag and drop",
  "Images isolées chargées par glisser-déposer")
T("Belichtungsreihen per Drag & Drop geladen", "Exposure series loaded by drag and drop",
  "Séries d'expositions chargées par glisser-déposer")
T("Projekte per Drag & Drop geladen", "Projects loaded by drag and drop", "Projets chargés par glisser-déposer")
T("Ordner per Drag & Drop geladen", "Folders loaded by drag and drop", "Dossiers chargés par glisser-déposer")
T("Addons importiert", "Add-ons imported", "Extensions importées")
T("Addons entfernt", "Add-ons removed", "Extensions supprimées")
T("Post-Processing & Voreinstellungen", "Post-processing & presets", "Post-traitement et préréglages")
T("Aufwendigste Berechnung (in Sekunden)", "Longest calculation (in seconds)", "Calcul le plus long (en secondes)")
T("Echtzeit Animationsmodus", "Real-time animation mode", "Mode d'animation en temps réel")
T("Voreinstellungen erzeugt", "Presets created", "Préréglages créés")
T("Voreinstellungen gelöscht", "Presets deleted", "Préréglages supprimés")
T("Voreinstellungen importiert", "Presets imported", "Préréglages importés")
T("Voreinstellungen exportiert", "Presets exported", "Préréglages exportés")
T("Voreinstellungen umbenannt", "Presets renamed", "Préréglages renommés")
T("Preset-Combiner", "Preset combiner", "Combinateur de préréglages")
T("Preset-Gallery erstellt", "Preset galleries created", "Galeries de préréglages créées")
T("Modulnutzung", "Module usage", "Utilisation des modules")
T("Bilddaten-Browser geöffnet", "Image browser opened", "Navigateur d'images ouvert")
T("Stapelverarbeitung geöffnet", "Batch processing opened", "Traitement par lots ouvert")
T("HDR-Painter aktiviert", "HDR painter activated", "Pinceau HDR activé")
T("Bildsequenzplayer geöffnet", "Image sequence player opened", "Lecteur de séquences d'images ouvert")
T("EXIF-Informationen geöffnet", "EXIF information opened", "Informations EXIF ouvertes")
T("Histogramm geöffnet", "Histogram opened", "Histogramme ouvert")
T("Vergleichsfenster geöffnet", "Comparison window opened", "Fenêtre de comparaison ouverte")
T("RAW-Entwicklung geöffnet", "RAW development opened", "Développement RAW ouvert")
T("Kratzer & Sensorfehlerkorrektur geöffnet", "Scratch & sensor defect correction opened",
  "Correction des rayures et défauts du capteur ouverte")
T("lokale Anpassungen geöffnet", "Local adjustments opened", "Retouches locales ouvertes")
T("Verlaufs-Browser geöffnet", "History browser opened", "Navigateur d'historique ouvert")
T("HDR Dynamik Automatik 'Hochkontrast'", "HDR dynamics automatic 'High contrast'",
  "Dynamique HDR automatique « Contraste élevé »")
T("HDR Dynamik Automatik 'Optimal'", "HDR dynamics automatic 'Optimal'", "Dynamique HDR automatique « Optimal »")
T("HDR Dynamik Automatik 'Komprimiert'", "HDR dynamics automatic 'Compressed'",
  "Dynamique HDR automatique « Compressé »")
T("Grenzpixelanzeige angesehen", "Clipped-pixel display viewed", "Affichage des pixels écrêtés consulté")
T("Tiefekarte angesehen", "Depth map viewed", "Carte de profondeur consultée")
T("Web-Präsentationen erzeugt", "Web presentations created", "Présentations web créées")
T("Videos erzeugt", "Videos created", "Vidéos créées")
T("3D-Objekte nach VRML exportiert", "3D objects exported to VRML", "Objets 3D exportés en VRML")
T("Einstellungen geöffnet", "Settings opened", "Réglages ouverts")
T("Hilfe geöffnet", "Help opened", "Aide ouverte")
T("Homepage aufgerufen", "Home page visited", "Page d'accueil consultée")
T("About Fenster angezeigt", "About window shown", "Fenêtre « À propos » affichée")
T("Fenster zurückgesetzt", "Windows reset", "Fenêtres réinitialisées")
T("Zusatzfunktionen", "Additional functions", "Fonctions supplémentaires")
T("Eingangsbilddaten zugeschnitten", "Input images cropped", "Images d'entrée recadrées")
T("Belichtungsreihe horizontal gespiegelt", "Exposure series mirrored horizontally",
  "Série d'expositions retournée horizontalement")
T("Belichtungsreihe vertikal gespiegelt", "Exposure series mirrored vertically",
  "Série d'expositions retournée verticalement")
T("Belichtungsreihe nach links rotiert", "Exposure series rotated left", "Série d'expositions pivotée à gauche")
T("Belichtungsreihe nach rechts rotiert", "Exposure series rotated right", "Série d'expositions pivotée à droite")
T("Verschiebungen nachträglich ausgerichtet", "Shifts aligned afterwards", "Décalages alignés après coup")
T("Rotation nachträglich ausgerichtet", "Rotation aligned afterwards", "Rotation alignée après coup")
T("Zoom nachträglich ausgerichtet", "Zoom aligned afterwards", "Zoom aligné après coup")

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
K("Point of Interest", "Interessanter Bereich", "Point of interest", "Zone d'intérêt")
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

# ---- Series: adding, alignment, optimisation, de-ghosting, fusion, project data ------------
T("Bild wird vorbereitet", "Preparing image", "Préparation de l'image")
T("Bilder verkleinern?", "Reduce the images?", "Réduire les images ?")
T("Reduzieren (empfohlen)", "Reduce (recommended)", "Réduire (recommandé)")
T("Trotzdem laden?", "Load anyway?", "Charger quand même ?")
T("Die geladene Bilddatei hat eine zu geringe Auflösung.",
  "The loaded image file has too low a resolution.",
  "Le fichier image chargé a une résolution trop faible.")
T("Die geladene Bilddatei hat nicht die passene Auflösung.",
  "The loaded image file does not have the matching resolution.",
  "Le fichier image chargé n'a pas la résolution correspondante.")
T("Die maximale Anzahl ladbarer Bilddateien ist erreicht.",
  "The maximum number of image files that can be loaded has been reached.",
  "Le nombre maximal de fichiers image chargeables est atteint.")
T("Es konnten nicht alle Bilder geladen werden.", "Not all images could be loaded.",
  "Toutes les images n'ont pas pu être chargées.")
T("Nicht genug physikalischer Speicher vorhanden", "Not enough physical memory available",
  "Mémoire physique insuffisante")
T("Es steht nicht genug Arbeitsspeicher zur Verfügung.", "There is not enough memory available.",
  "La mémoire disponible est insuffisante.")
T("Berechne Bildausrichtung", "Calculating image alignment", "Calcul de l'alignement des images")
T("Masterbild wird temporär umbelichtet", "Master image is temporarily re-exposed",
  "L'image maîtresse est temporairement ré-exposée")
T("wird temporär umbelichtet", "is temporarily re-exposed", "est temporairement ré-exposée")
T("wurde erfolgreich ausgerichtet", "was aligned successfully", "a été alignée avec succès")
T("erreichte keine Verbesserung", "achieved no improvement", "n'a apporté aucune amélioration")
T("benötigt keine Ausrichtung", "needs no alignment", "ne nécessite pas d'alignement")
T("enthält zu wenig Information", "contains too little information", "contient trop peu d'information")
T("enthält einen Leerzeiger", "contains a null pointer", "contient un pointeur nul")
T("nicht genug freier Speicher verfügbar", "not enough free memory available",
  "pas assez de mémoire libre disponible")
T("Unnötige Bereiche werden entfernt", "Removing unneeded borders", "Suppression des bords inutiles")
T("Masterbild wird wieder hergestellt", "Restoring the master image", "Restauration de l'image maîtresse")
T("Erstelle Preview Belichtungsreihe", "Creating the series preview", "Création de l'aperçu de la série")
T("Berechne Belichtungsreihen Optimierung", "Calculating the exposure series optimisation",
  "Calcul de l'optimisation de la série d'expositions")
T("Belichtungen werden ermittelt", "Determining the exposures", "Détermination des expositions")
T("Belichtungsreihen Optimierung abgeschlossen", "Exposure series optimisation finished",
  "Optimisation de la série d'expositions terminée")
T("Ermittle Geisterbilder", "Detecting ghosts", "Détection des images fantômes")
T("Glätte Geisterbildbereiche", "Smoothing ghost areas", "Lissage des zones fantômes")
T("Die Fusion wurde abgebrochen: %1 (Fehler %2).", "The fusion was stopped: %1 (error %2).",
  "La fusion a été interrompue : %1 (erreur %2).")
T("Unbekannter Fusions-Kernel: %1", "Unknown fusion kernel: %1", "Noyau de fusion inconnu : %1")
T("Ungültige Anzahl Bilder in der Projektdatei:", "Invalid number of images in the project file:",
  "Nombre d'images invalide dans le fichier de projet :")
T("Ungültige Bildgröße in der Projektdatei:", "Invalid image size in the project file:",
  "Taille d'image invalide dans le fichier de projet :")
T("Unbekanntes Speicherformat in der Projektdatei", "Unknown storage format in the project file",
  "Format d'enregistrement inconnu dans le fichier de projet")
T("Speichere Projektdatei.", "Saving the project file.", "Enregistrement du fichier de projet.")
T("Belichtungsreihenbild wird komprimiert", "Compressing series image",
  "Compression de l'image de la série")
T("Belichtungsreihenbild wird dekomprimiert", "Decompressing series image",
  "Décompression de l'image de la série")
T("Bitte Geduld", "Please wait", "Veuillez patienter")
T("Dateifehler:", "File error:", "Erreur de fichier :")
T("Eine Datei konnte nicht geschrieben werden", "A file could not be written",
  "Un fichier n'a pas pu être écrit")
T("Die Projektdatei konnte nicht geschrieben werden", "The project file could not be written",
  "Le fichier de projet n'a pas pu être écrit")
T("Projekt gespeichert", "Project saved", "Projet enregistré")
T("Lade Projektdatei.", "Loading the project file.", "Chargement du fichier de projet.")
C("CExposureSeries", "Projekt could not be loaded", "Projekt konnte nicht geladen werden",
  "Project could not be loaded", "Le projet n'a pas pu être chargé")
T("Datei fehlt, ist zu kurz oder beschädigt", "file is missing, too short or damaged",
  "fichier manquant, trop court ou endommagé")
T("Datei enthält mehr Daten als erwartet", "file holds more data than expected",
  "le fichier contient plus de données que prévu")
T("Erzeuge Previewbilder", "Creating preview images", "Création des images d'aperçu")
T("Erzeuge synthetische Bilder", "Creating synthetic images", "Création des images synthétiques")
T("Projekt geladen", "Project loaded", "Projet chargé")

# ---- Frame stacking ----------------------------------------------------------------------
T("Bildsequenz stapeln", "Stack image sequence", "Empiler une séquence d'images")
T("Welche Art von Bildern wollen Sie stapeln?", "Which kind of images do you want to stack?",
  "Quel type d'images voulez-vous empiler ?")
T("Darkframes", "Dark frames", "Images noires")
T("Flatframes", "Flat frames", "Images de plage uniforme")
T("Lightframes", "Light frames", "Images brutes")
T("Masterdark", "Master dark", "Noir maître")
T("Masterflat", "Master flat", "Plage uniforme maîtresse")
T("Masterlight", "Master light", "Image brute maîtresse")
T("MyImage", "MyImage", "MonImage")
T("gestapeltes Bild speichern", "save stacked image", "enregistrer l'image empilée")
T("Das gestapelte Bild konnte nicht gespeichert werden:", "The stacked image could not be saved:",
  "L'image empilée n'a pas pu être enregistrée :")
T("Nicht genug Speicher für das Stacking-Ergebnisbild", "Not enough memory for the stacked result image",
  "Mémoire insuffisante pour l'image empilée")
T("Bild mit abweichender Größe übersprungen (%1 x %2 statt %3 x %4): %5",
  "Image of a different size skipped (%1 x %2 instead of %3 x %4): %5",
  "Image de taille différente ignorée (%1 x %2 au lieu de %3 x %4) : %5")
T("Nicht genug Speicher für die Bildverrechnung", "Not enough memory to combine the images",
  "Mémoire insuffisante pour combiner les images")
T("Gestapeltes Bild einladen", "Load stacked image", "Charger l'image empilée")
T("Wollen Sie das gestapelte Ergebnisbild einladen?", "Do you want to load the stacked result image?",
  "Voulez-vous charger l'image empilée ?")

# ---- Progress window titles --------------------------------------------------------------
T("Belichtungsoptimierung", "Exposure optimisation", "Optimisation de l'exposition")
T("Bildausrichtung", "Image alignment", "Alignement des images")
T("Bildsequenz Stapeln", "Stack image sequence", "Empiler une séquence d'images")
T("Focus-Stack Erzeugung", "Creating the focus stack", "Création de l'empilement de mise au point")

# ---- Start screen -------------------------------------------------------------------------
# The welcome text of the start screen: an HTML page kept in the translation files. The
# window replaces "startup.png" by the start-up picture's name, the Windows-style picture
# folder by "../images/" and CODE_HOMEPAGEURL by the homepage address of the link file.
_WELCOME = (
    '<html><body>'
    '<table width="100%" cellpadding="12"><tr><td align="center">'
    '<img src="images\\startup.png"></td></tr></table>'
    '<h2 align="center">{title}</h2>'
    '<p align="center">{intro}</p>'
    '<table align="center" cellpadding="6">'
    '<tr><td><b>{load}</b></td><td>{load_text}</td></tr>'
    '<tr><td><b>{project}</b></td><td>{project_text}</td></tr>'
    '<tr><td><b>{browser}</b></td><td>{browser_text}</td></tr>'
    '<tr><td><b>{batch}</b></td><td>{batch_text}</td></tr>'
    '</table>'
    '<p align="center"><a href="CODE_HOMEPAGEURL">CODE_HOMEPAGEURL</a></p>'
    '</body></html>')

K("Nevko Arvello Start",
  _WELCOME.format(
      title="Willkommen bei Nevko Arvello",
      intro="Nevko vereint eine Serie von Fotos einer Szene zu einem Bild: durchgehend scharf "
            "(Focus-Stacking) oder mit Zeichnung in Lichtern und Schatten (Belichtungsfusion).",
      load="Bildsequenz laden...", load_text="Fotos einer Serie öffnen, ausrichten und verrechnen.",
      project="Projekt öffnen...", project_text="Eine gespeicherte Arbeit mit allen Einstellungen fortsetzen.",
      browser="Bildsequenz-Browser...", browser_text="Einen Ordner durchsehen und Serien darin finden.",
      batch="Stapelverarbeitung...", batch_text="Alle Serien eines Ordners unbeaufsichtigt verarbeiten."),
  _WELCOME.format(
      title="Welcome to Nevko Arvello",
      intro="Nevko merges a series of photos of one scene into one picture: sharp throughout "
            "(focus stacking) or with detail in highlights and shadows (exposure fusion).",
      load="Load image sequence...", load_text="Open the photos of a series, align and merge them.",
      project="Open project...", project_text="Continue saved work with all its settings.",
      browser="Image sequence browser...", browser_text="Look through a folder and find the series in it.",
      batch="Batch processing...", batch_text="Process every series of a folder unattended."),
  _WELCOME.format(
      title="Bienvenue dans Nevko Arvello",
      intro="Nevko réunit une série de photos d'une même scène en une seule image : nette de bout "
            "en bout (empilement de mise au point) ou détaillée dans les hautes lumières et les "
            "ombres (fusion d'expositions).",
      load="Charger une séquence d'images...", load_text="Ouvrir les photos d'une série, les aligner et les fusionner.",
      project="Ouvrir un projet...", project_text="Reprendre un travail enregistré avec tous ses réglages.",
      browser="Navigateur de séquences...", browser_text="Parcourir un dossier et y trouver les séries.",
      batch="Traitement par lots...", batch_text="Traiter sans surveillance toutes les séries d'un dossier."))

# ---- Application object, splash screen -------------------------------------------------------
T("Betriebssystem", "Operating system", "Système d'exploitation")
T("Client Version", "Client version", "Version du client")
T("Ein schwerwiegender Speicherfehler ist aufgetreten", "A serious memory error has occurred",
  "Une grave erreur de mémoire s'est produite")
T("Ein schwerwiegender Fehler ist aufgetreten", "A serious error has occurred",
  "Une erreur grave s'est produite")
T("Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem nächsten regulären Programmstart automatisch geladen.",
  "A project file was saved - this project will be loaded automatically at the next regular start of the program.",
  "Un fichier de projet a été enregistré - ce projet sera chargé automatiquement au prochain démarrage normal du programme.")
T("Initialisiere System", "Initialising system", "Initialisation du système")

# ---- Main window ----------------------------------------------------------------------------
T("Belichtungsreihe", "Exposure series", "Série d'expositions")
T("Exif-Informationen", "Exif information", "Informations Exif")
T("HDR-Histogramm", "HDR histogram", "Histogramme HDR")
T("Expertenmodus", "Expert mode", "Mode expert")
T("Timeline Window", "Timeline", "Chronologie")
T("Alle Dateien", "All files", "Tous les fichiers")
T("Nevko-Arvello Projektdatei", "Nevko Arvello project file", "Fichier de projet Nevko Arvello")
K("HomepageURL Nevko PRO", "https://nevko.example/", "https://nevko.example/en/", "https://nevko.example/fr/")
T("Wählen Sie eine Anwendung der 'arvello'-Produktfamilie für die Übertragung.",
  "Choose a program of the 'arvello' product family to send the picture to.",
  "Choisissez un programme de la famille 'arvello' auquel envoyer l'image.")
T("Datei", "File", "Fichier")
T("Projekte...", "Projects...", "Projets...")
T("Bearbeiten", "Edit", "Édition")
T("Ansicht", "View", "Affichage")
T("Styles...", "Styles...", "Styles...")
T("Fontsize...", "Font size...", "Taille de police...")
T("Extras", "Tools", "Outils")
T("Zurücksetzen", "Reset", "Réinitialiser")
T("Addons", "Add-ons", "Extensions")
T("Werkzeugleiste", "Tool bar", "Barre d'outils")
T("Bildfunktionen", "Picture functions", "Fonctions d'image")
T("Zeichenutensilien", "Painting tools", "Outils de dessin")
T("Rahmenfarbe: Ambient", "Frame colour: ambient", "Couleur du cadre : ambiante")
T("Rahmenfarbe: Graukarte", "Frame colour: grey card", "Couleur du cadre : carte grise")
T("Automatisch gespeichertes Projekt", "Automatically saved project", "Projet enregistré automatiquement")
T("Es wurde ein automatisch gespeichertes Projekt gefunden. Wollen Sie dieses einladen?",
  "An automatically saved project was found. Do you want to load it?",
  "Un projet enregistré automatiquement a été trouvé. Voulez-vous le charger ?")
T("Interface zurücksetzen", "Reset interface", "Réinitialiser l'interface")
T("Sollen alle Interfaceeinstellungen auf Standardwerte zurückgesetzt werden?",
  "Reset all interface settings to their defaults?",
  "Rétablir tous les réglages de l'interface par défaut ?")
T("Berechnungseinstellungen zurücksetzen", "Reset calculation settings", "Réinitialiser les réglages de calcul")
T("Sollen alle Berechnungseinstellungen auf Standardwerte zurückgesetzt werden?",
  "Reset all calculation settings to their defaults?",
  "Rétablir tous les réglages de calcul par défaut ?")
T("Kurvendatei speichern", "Save curve file", "Enregistrer le fichier de courbe")
T("Kurvendatei einladen", "Load curve file", "Charger un fichier de courbe")
# The filter's source text is misspelt; the German file shows it correctly.
K("Kuvendatei", "Kurvendatei", "Curve file", "Fichier de courbe")
K("My Curve", "Meine Kurve", "My Curve", "Ma courbe")
T("64-Bit", "64-bit", "64 bits")

# ---- Docks, tool windows and views (their titles) ----------------------------------------------
T("Compare Window", "Compare window", "Fenêtre de comparaison")
K("Crop Window Exposure Series Title", "Bildsequenz zuschneiden", "Crop image sequence", "Recadrer la séquence d'images")
K("Crop Window Title", "Ergebnisbild zuschneiden", "Crop result image", "Recadrer l'image finale")
T("Raw Adjust Window", "RAW adjustment", "Réglage RAW")
T("Sequence Player", "Sequence player", "Lecteur de séquence")
T("Stencil Painter", "Stencil retouch", "Retouche au tampon")
T("Über Nevko Arvello", "About Nevko Arvello", "À propos de Nevko Arvello")
T("Varianten-Browser", "Variant browser", "Navigateur de variantes")
T("Stapelverarbeitung", "Batch processing", "Traitement par lots")
T("Bildsequenz-Browser", "Image sequence browser", "Navigateur de séquences d'images")
K("Benchmark Window Title", "Benchmark", "Benchmark", "Banc d'essai")
T("Select a Gradient Preset", "Select a gradient preset", "Choisir un dégradé prédéfini")
T("History Viewer", "History", "Historique")
T("Vorschaumodus an/aus", "Preview mode on/off", "Mode aperçu activé/désactivé")
T("Originalgröße", "Actual size", "Taille réelle")
T("passende Größe", "Fit to window", "Ajuster à la fenêtre")
T("Zusatzfunktionen ein-/ausblenden", "Show/hide additional functions", "Afficher/masquer les fonctions supplémentaires")
T("Panorama Viewer", "Panorama viewer", "Visionneuse panoramique")
T("Voreinstellungen kombinieren", "Combine presets", "Combiner des préréglages")
K("Rawformat Window Title", "Unterstützte RAW-Kameras", "Supported RAW cameras", "Appareils RAW pris en charge")
K("Shortcut Window Title", "Tastenkürzel", "Keyboard shortcuts", "Raccourcis clavier")
T("Interface Stil anpassen", "Adjust interface style", "Adapter le style de l'interface")
T("Select a TMStyle Preset", "Select a tone-mapping style preset", "Choisir un style de tone mapping prédéfini")
T("Willkommen", "Welcome", "Bienvenue")

# ---- Shortcut window: key names in the list ----------------------------------------------------
K("Shortcut Title", "Tastenkürzel", "Keyboard shortcuts", "Raccourcis clavier")
C("Program", "VERSION_NAME Nevko", "Nevko", "Nevko", "Nevko")
C("Program", "Nevko VERSION_PRO", "Arvello", "Arvello", "Arvello")
K("Category [Menu]", "Hauptmenü", "Main menu", "Menu principal")
K("Category [Other]", "Bildansicht", "Image view", "Vue de l'image")
K("Category [RawModule]", "RAW-Anpassung", "RAW adjustment", "Réglage RAW")
K("Category [HistoryViewer]", "Verlauf", "History", "Historique")
K("Category [HDRAlgorithmBrowser]", "Varianten-Browser", "Variant browser", "Navigateur de variantes")
K("Category [PaintToolBar]", "Gewichtungspinsel", "Weight painting", "Peinture des pondérations")
K("Category [SelectivePainter]", "Selektive Bearbeitung", "Selective editing", "Retouche sélective")
K("Category [StencilPainter]", "Stempel-Retusche", "Stencil retouching", "Retouche au tampon")
K("Category [GeometryPainter]", "Geometrie-Maler", "Geometry painter", "Peintre de géométrie")
K("Category [CropWindow]", "Zuschneiden", "Crop", "Recadrage")
C("HDRShortcutWindow", "[Menu]helpAct", "Hilfe", "Help", "Aide")
C("HDRShortcutWindow", "[Menu]htmlhelpAct", "Online-Hilfe", "Online help", "Aide en ligne")
C("HDRShortcutWindow", "[Menu]newprojectact", "Startseite", "Start page", "Page d'accueil")
C("HDRShortcutWindow", "[Menu]openProjectAct", "Projekt öffnen", "Open project", "Ouvrir un projet")
C("HDRShortcutWindow", "[Menu]saveProjectAct", "Projekt speichern", "Save project", "Enregistrer le projet")
C("HDRShortcutWindow", "[Menu]saveProjectAsAct", "Projekt speichern unter", "Save project as", "Enregistrer le projet sous")
C("HDRShortcutWindow", "[Menu]loadImageAct", "Bild laden", "Load image", "Charger une image")
C("HDRShortcutWindow", "[Menu]loadExposureLatitudeAct", "Bildsequenz laden", "Load image sequence", "Charger une séquence d'images")
C("HDRShortcutWindow", "[Menu]saveResultImageAct", "Ergebnisbild speichern", "Save result image", "Enregistrer l'image finale")
C("HDRShortcutWindow", "[Menu]printResultImageAct", "Ergebnisbild drucken", "Print result image", "Imprimer l'image finale")
C("HDRShortcutWindow", "[Menu]clipboardResultImageAct", "Ergebnisbild in die Zwischenablage", "Copy result image to the clipboard", "Copier l'image finale dans le presse-papiers")
C("HDRShortcutWindow", "[Menu]sendResultImageToAct", "Ergebnisbild extern öffnen", "Open result image in another program", "Ouvrir l'image finale dans un autre programme")
C("HDRShortcutWindow", "[Menu]exportExposureSeriesAct", "Bildsequenz exportieren", "Export image sequence", "Exporter la séquence d'images")
C("HDRShortcutWindow", "[Menu]createExposureSeriesAct", "Belichtungsreihe erzeugen", "Create exposure series", "Créer une série d'expositions")
C("HDRShortcutWindow", "[Menu]setUndoAct", "Undopunkt setzen", "Set undo point", "Définir un point d'annulation")
C("HDRShortcutWindow", "[Menu]getUndoAct", "Undopunkt zurückholen", "Return to undo point", "Revenir au point d'annulation")
C("HDRShortcutWindow", "[Menu]timelineWindowAct", "Timeline", "Timeline", "Chronologie")
C("HDRShortcutWindow", "[Menu]exitAct", "Beenden", "Quit", "Quitter")
C("HDRShortcutWindow", "[Menu]rawModuleAct", "RAW-Anpassung", "RAW adjustment", "Réglage RAW")
C("HDRShortcutWindow", "[Menu]editExposureLatitudeAct", "Bildsequenz bearbeiten", "Edit image sequence", "Modifier la séquence d'images")
C("HDRShortcutWindow", "[Menu]editWeightMapsAct", "Gewichtungsmaps bearbeiten", "Edit weight maps", "Modifier les cartes de pondération")
C("HDRShortcutWindow", "[Menu]postProcessingAct", "Tonemapping/Post-Processing", "Tone mapping/post-processing", "Tone mapping/post-traitement")
C("HDRShortcutWindow", "[Menu]rawDevelopmentAct", "RAW-Entwicklung", "RAW development", "Développement RAW")
C("HDRShortcutWindow", "[Menu]restoreDefaultWindowStateAct", "Fenster zurücksetzen", "Reset windows", "Réinitialiser les fenêtres")
C("HDRShortcutWindow", "[Menu]propertiesAct", "Einstellungen", "Settings", "Paramètres")
C("HDRShortcutWindow", "[Menu]batchProcessingAct", "Stapelverarbeitung", "Batch processing", "Traitement par lots")
C("HDRShortcutWindow", "[Menu]homepageAct", "Homepage", "Home page", "Site web")
C("HDRShortcutWindow", "[Menu]aboutAct", "Über Nevko", "About Nevko", "À propos de Nevko")
C("HDRShortcutWindow", "[Menu]showInfoAct", "Informationsfenster", "Information window", "Fenêtre d'informations")
C("HDRShortcutWindow", "[Menu]showExifAct", "Exif-Daten", "Exif data", "Données Exif")
C("HDRShortcutWindow", "[Menu]showHistogramMenuAct", "Histogramm", "Histogram", "Histogramme")
C("HDRShortcutWindow", "[Menu]showFullscreenAct", "Interface ein/ausblenden", "Show/hide interface", "Afficher/masquer l'interface")
C("HDRShortcutWindow", "[Menu]frameColorAct", "Rahmenfarbe umschalten", "Toggle frame colour", "Changer la couleur du cadre")
C("HDRShortcutWindow", "[Other]zoomIn", "Vergrößern", "Zoom in", "Zoom avant")
C("HDRShortcutWindow", "[Other]zoomOut", "Verkleinern", "Zoom out", "Zoom arrière")
C("HDRShortcutWindow", "[Other]zoomFitToScreen", "An Fenster anpassen", "Fit to window", "Ajuster à la fenêtre")
C("HDRShortcutWindow", "[Other]zoomActualSize", "Originalgröße 1:1", "Actual size 1:1", "Taille réelle 1:1")
C("HDRShortcutWindow", "[Other]magnifierLock", "Lupe festhalten/lösen", "Lock/release magnifier", "Verrouiller/libérer la loupe")
C("HDRShortcutWindow", "[RawModule]zoomIn", "Vergrößern", "Zoom in", "Zoom avant")
C("HDRShortcutWindow", "[RawModule]zoomOut", "Verkleinern", "Zoom out", "Zoom arrière")
C("HDRShortcutWindow", "[HistoryViewer]previousPage", "Vorherige Seite", "Previous page", "Page précédente")
C("HDRShortcutWindow", "[HistoryViewer]nextPage", "Nächste Seite", "Next page", "Page suivante")
C("HDRShortcutWindow", "[HistoryViewer]toStart", "Zum Anfang", "To the start", "Au début")
C("HDRShortcutWindow", "[HistoryViewer]toEnd", "Zum Ende", "To the end", "À la fin")
C("HDRShortcutWindow", "[HistoryViewer]toPrev", "Vorheriger Eintrag", "Previous entry", "Entrée précédente")
C("HDRShortcutWindow", "[HistoryViewer]toNext", "Nächster Eintrag", "Next entry", "Entrée suivante")
C("HDRShortcutWindow", "[HDRAlgorithmBrowser]zoomIn", "Vergrößern", "Zoom in", "Zoom avant")
C("HDRShortcutWindow", "[HDRAlgorithmBrowser]zoomOut", "Verkleinern", "Zoom out", "Zoom arrière")
C("HDRShortcutWindow", "[HDRAlgorithmBrowser]moveLeft", "Nach links", "Move left", "Vers la gauche")
C("HDRShortcutWindow", "[HDRAlgorithmBrowser]moveRight", "Nach rechts", "Move right", "Vers la droite")
C("HDRShortcutWindow", "[HDRAlgorithmBrowser]moveUp", "Nach oben", "Move up", "Vers le haut")
C("HDRShortcutWindow", "[HDRAlgorithmBrowser]moveDown", "Nach unten", "Move down", "Vers le bas")
C("HDRShortcutWindow", "[HDRAlgorithmBrowser]toStart", "Zum Anfang", "To the start", "Au début")
C("HDRShortcutWindow", "[HDRAlgorithmBrowser]toCenter", "Zur Mitte", "To the centre", "Au centre")
C("HDRShortcutWindow", "[HDRAlgorithmBrowser]select", "Variante wählen", "Choose variant", "Choisir la variante")
C("HDRShortcutWindow", "[HDRAlgorithmBrowser]delete", "Variante löschen", "Delete variant", "Supprimer la variante")
C("HDRShortcutWindow", "[HDRAlgorithmBrowser]compress", "Ansicht verdichten", "Compact view", "Vue compacte")
C("HDRShortcutWindow", "[HDRAlgorithmBrowser]reset", "Zurücksetzen", "Reset", "Réinitialiser")
C("HDRShortcutWindow", "[PaintToolBar]paintColorRedAct", "Farbe Rot", "Colour red", "Couleur rouge")
C("HDRShortcutWindow", "[PaintToolBar]paintColorGreenAct", "Farbe Grün", "Colour green", "Couleur verte")
C("HDRShortcutWindow", "[PaintToolBar]paintColorBlueAct", "Farbe Blau", "Colour blue", "Couleur bleue")
C("HDRShortcutWindow", "[PaintToolBar]paintBrushAct", "Pinsel", "Brush", "Pinceau")
C("HDRShortcutWindow", "[PaintToolBar]paintStampAct", "Stempel", "Stamp", "Tampon")
C("HDRShortcutWindow", "[PaintToolBar]paintSoftenAct", "Weichzeichnen", "Soften", "Adoucir")
C("HDRShortcutWindow", "[PaintToolBar]paintFlatAct", "Glätten", "Flatten", "Aplanir")
C("HDRShortcutWindow", "[PaintToolBar]paintEraseAct", "Radiergummi", "Eraser", "Gomme")
C("HDRShortcutWindow", "[PaintToolBar]paintSizeMinusAct", "Pinsel kleiner", "Smaller brush", "Pinceau plus petit")
C("HDRShortcutWindow", "[PaintToolBar]paintSizePlusAct", "Pinsel größer", "Larger brush", "Pinceau plus grand")
C("HDRShortcutWindow", "[PaintToolBar]paintSizeSmallAct", "Pinselgröße klein", "Brush size small", "Pinceau petit")
C("HDRShortcutWindow", "[PaintToolBar]paintSizeSmallMediumAct", "Pinselgröße klein-mittel", "Brush size small to medium", "Pinceau petit à moyen")
C("HDRShortcutWindow", "[PaintToolBar]paintSizeMediumAct", "Pinselgröße mittel", "Brush size medium", "Pinceau moyen")
C("HDRShortcutWindow", "[PaintToolBar]paintSizeMediumLargeAct", "Pinselgröße mittel-groß", "Brush size medium to large", "Pinceau moyen à grand")
C("HDRShortcutWindow", "[PaintToolBar]paintSizeLargeAct", "Pinselgröße groß", "Brush size large", "Pinceau grand")
C("HDRShortcutWindow", "[PaintToolBar]paintFullDeGhostAct", "Geisterbilder überall entfernen", "Remove ghosting everywhere", "Supprimer les images fantômes partout")
C("HDRShortcutWindow", "[PaintToolBar]paintFullEraseAct", "Alles löschen", "Erase all", "Tout effacer")
C("HDRShortcutWindow", "[SelectivePainter]zoomIn", "Vergrößern", "Zoom in", "Zoom avant")
C("HDRShortcutWindow", "[SelectivePainter]zoomOut", "Verkleinern", "Zoom out", "Zoom arrière")
C("HDRShortcutWindow", "[SelectivePainter]zoom1To1", "Originalgröße 1:1", "Actual size 1:1", "Taille réelle 1:1")
C("HDRShortcutWindow", "[SelectivePainter]paintModeAdd", "Maske hinzufügen", "Add to mask", "Ajouter au masque")
C("HDRShortcutWindow", "[SelectivePainter]paintModeAddClip", "Maske hinzufügen an Kanten", "Add to mask at edges", "Ajouter au masque aux bords")
C("HDRShortcutWindow", "[SelectivePainter]paintModeSubtract", "Maske entfernen", "Remove from mask", "Retirer du masque")
C("HDRShortcutWindow", "[SelectivePainter]paintModeSubtractClip", "Maske entfernen an Kanten", "Remove from mask at edges", "Retirer du masque aux bords")
C("HDRShortcutWindow", "[SelectivePainter]paintModeSmooth", "Maske glätten", "Smooth mask", "Lisser le masque")
C("HDRShortcutWindow", "[SelectivePainter]paintModePick", "Farbe aufnehmen", "Pick colour", "Prélever la couleur")
C("HDRShortcutWindow", "[SelectivePainter]paintModeFill", "Fläche füllen", "Fill area", "Remplir la zone")
C("HDRShortcutWindow", "[SelectivePainter]brushModeFill", "Pinsel: füllen", "Brush: fill", "Pinceau : remplir")
C("HDRShortcutWindow", "[SelectivePainter]brushModeRaycast", "Pinsel: Strahlen", "Brush: rays", "Pinceau : rayons")
C("HDRShortcutWindow", "[SelectivePainter]brushSizeMinusB", "Pinsel kleiner", "Smaller brush", "Pinceau plus petit")
C("HDRShortcutWindow", "[SelectivePainter]brushSizePlusB", "Pinsel größer", "Larger brush", "Pinceau plus grand")
C("HDRShortcutWindow", "[SelectivePainter]brushOpacityMinus", "Deckkraft verringern", "Less opacity", "Moins d'opacité")
C("HDRShortcutWindow", "[SelectivePainter]brushOpacityPlus", "Deckkraft erhöhen", "More opacity", "Plus d'opacité")
C("HDRShortcutWindow", "[SelectivePainter]brushEdgeDetectMinus", "Kantenerkennung schwächer", "Weaker edge detection", "Détection des bords plus faible")
C("HDRShortcutWindow", "[SelectivePainter]brushEdgeDetectPlus", "Kantenerkennung stärker", "Stronger edge detection", "Détection des bords plus forte")
C("HDRShortcutWindow", "[SelectivePainter]brushSoftnessMinus", "Pinsel härter", "Harder brush", "Pinceau plus dur")
C("HDRShortcutWindow", "[SelectivePainter]brushSoftnessPlus", "Pinsel weicher", "Softer brush", "Pinceau plus doux")
C("HDRShortcutWindow", "[SelectivePainter]undo", "Rückgängig", "Undo", "Annuler")
C("HDRShortcutWindow", "[SelectivePainter]toggleMaskOpacity", "Maskendeckkraft umschalten", "Toggle mask opacity", "Basculer l'opacité du masque")
C("HDRShortcutWindow", "[StencilPainter]zoomIn", "Vergrößern", "Zoom in", "Zoom avant")
C("HDRShortcutWindow", "[StencilPainter]zoomOut", "Verkleinern", "Zoom out", "Zoom arrière")
C("HDRShortcutWindow", "[StencilPainter]moveLeft", "Nach links", "Move left", "Vers la gauche")
C("HDRShortcutWindow", "[StencilPainter]moveRight", "Nach rechts", "Move right", "Vers la droite")
C("HDRShortcutWindow", "[StencilPainter]moveUp", "Nach oben", "Move up", "Vers le haut")
C("HDRShortcutWindow", "[StencilPainter]moveDown", "Nach unten", "Move down", "Vers le bas")
C("HDRShortcutWindow", "[StencilPainter]selectPrevious", "Vorherige Schablone", "Previous stencil", "Gabarit précédent")
C("HDRShortcutWindow", "[StencilPainter]selectNext", "Nächste Schablone", "Next stencil", "Gabarit suivant")
C("HDRShortcutWindow", "[StencilPainter]enableStencils", "Schablonen ein/aus", "Stencils on/off", "Gabarits activés/désactivés")
C("HDRShortcutWindow", "[StencilPainter]newStencil", "Neue Schablone", "New stencil", "Nouveau gabarit")
C("HDRShortcutWindow", "[StencilPainter]deleteSelected", "Auswahl löschen", "Delete selection", "Supprimer la sélection")
C("HDRShortcutWindow", "[StencilPainter]sizePlus", "Größer", "Larger", "Plus grand")
C("HDRShortcutWindow", "[StencilPainter]sizeMinus", "Kleiner", "Smaller", "Plus petit")
C("HDRShortcutWindow", "[GeometryPainter]moveLeft", "Nach links", "Move left", "Vers la gauche")
C("HDRShortcutWindow", "[GeometryPainter]moveRight", "Nach rechts", "Move right", "Vers la droite")
C("HDRShortcutWindow", "[GeometryPainter]moveUp", "Nach oben", "Move up", "Vers le haut")
C("HDRShortcutWindow", "[GeometryPainter]moveDown", "Nach unten", "Move down", "Vers le bas")
C("HDRShortcutWindow", "[GeometryPainter]selectPrevious", "Vorherige Form", "Previous shape", "Forme précédente")
C("HDRShortcutWindow", "[GeometryPainter]selectNext", "Nächste Form", "Next shape", "Forme suivante")
C("HDRShortcutWindow", "[GeometryPainter]deleteSelected", "Auswahl löschen", "Delete selection", "Supprimer la sélection")
C("HDRShortcutWindow", "[GeometryPainter]displayNone", "Keine Formen zeigen", "Show no shapes", "N'afficher aucune forme")
C("HDRShortcutWindow", "[GeometryPainter]displaySelected", "Gewählte Form zeigen", "Show selected shape", "Afficher la forme choisie")
C("HDRShortcutWindow", "[GeometryPainter]displayAll", "Alle Formen zeigen", "Show all shapes", "Afficher toutes les formes")
C("HDRShortcutWindow", "[CropWindow]moveLeft", "Nach links", "Move left", "Vers la gauche")
C("HDRShortcutWindow", "[CropWindow]moveRight", "Nach rechts", "Move right", "Vers la droite")
C("HDRShortcutWindow", "[CropWindow]moveUp", "Nach oben", "Move up", "Vers le haut")
C("HDRShortcutWindow", "[CropWindow]moveDown", "Nach unten", "Move down", "Vers le bas")
T("im Browser öffnen", "Open in browser", "Ouvrir dans le navigateur")
K("Tooltip im Browser öffnen", "Öffnet die Liste der Tastenkürzel im Web-Browser, zum Drucken oder Nachschlagen.",
  "Opens the list of shortcuts in your web browser, for printing or keeping at hand.",
  "Ouvre la liste des raccourcis dans votre navigateur web, pour l'imprimer ou la garder sous la main.")
K("Shortcut Window verlassen", "Liste der Tastenkürzel schließen", "Close the shortcut list",
  "Fermer la liste des raccourcis")
K("KEY_PgU", "Bild auf", "Page Up", "Page préc.")
K("KEY_PgD", "Bild ab", "Page Down", "Page suiv.")
K("KEY_Up", "Pfeil hoch", "Up Arrow", "Flèche haut")
K("KEY_Down", "Pfeil runter", "Down Arrow", "Flèche bas")
K("KEY_Left", "Pfeil links", "Left Arrow", "Flèche gauche")
K("KEY_Right", "Pfeil rechts", "Right Arrow", "Flèche droite")
K("KEY_Shift", "Umschalt", "Shift", "Maj")
K("KEY_Alt", "Alt", "Alt", "Alt")
K("KEY_Ctrl", "Strg", "Ctrl", "Ctrl")
K("KEY_Del", "Entf", "Delete", "Suppr")
K("KEY_Space", "Leertaste", "Space", "Espace")
K("KEY_Enter", "Enter", "Enter", "Entrée")
K("KEY_Home", "Pos1", "Home", "Début")
K("KEY_End", "Ende", "End", "Fin")

# ---- Weight painting (tool bar) ---------------------------------------------------------------
T("Gewichtung Rot malen", "Paint red weight", "Peindre le poids rouge")
T("Gewichtung Grün malen", "Paint green weight", "Peindre le poids vert")
T("Gewichtung Blau malen", "Paint blue weight", "Peindre le poids bleu")
T("Pinsel", "Brush", "Pinceau")
T("Stempel", "Stamp", "Tampon")
T("Weichzeichner", "Soften", "Adoucir")
T("Glätten", "Flatten", "Aplanir")
T("Radiergummi", "Eraser", "Gomme")
T("Pinsel verkleinern", "Smaller brush", "Pinceau plus petit")
T("Pinsel vergrößern", "Larger brush", "Pinceau plus grand")
T("Alle Gewichtungen löschen", "Clear all weights", "Effacer tous les poids")
# ---- Image input through the decoder, project checks ---------------------------------------
T('Warnung beim Lesen (%1): %2', 'Warning while reading (%1): %2', 'Avertissement à la lecture (%1) : %2')
T('unbekannter Fehler', 'unknown error', 'erreur inconnue')
T('Datei beschädigt oder nicht lesbar (%1): %2', 'File damaged or unreadable (%1): %2', 'Fichier endommagé ou illisible (%1) : %2')
T('Bild zu groß (%1 x %2 Pixel, höchstens %3 Pixel je Seite): %4', 'Picture too large (%1 x %2 pixels, at most %3 pixels per side): %4', 'Image trop grande (%1 x %2 pixels, au plus %3 pixels par côté) : %4')
T('Nicht genug Arbeitsspeicher für das Bild (%1 MB nötig, %2 MB verfügbar): %3', 'Not enough memory for the picture (%1 MB needed, %2 MB available): %3', "Mémoire insuffisante pour l'image (%1 Mo nécessaires, %2 Mo disponibles) : %3")
T('Bilddecoder nicht gefunden', 'Image decoder not found', "Décodeur d'images introuvable")
T('Bilddecoder lässt sich nicht starten', 'Image decoder cannot be started', "Impossible de démarrer le décodeur d'images")
T('Zeitüberschreitung nach %1 s', 'Timed out after %1 s', 'Délai dépassé après %1 s')
T('Speichergrenze überschritten', 'Memory limit exceeded', 'Limite de mémoire dépassée')
T('Rechenzeit überschritten', 'Processor time exceeded', 'Temps de calcul dépassé')
T('Decoder abgestürzt, Signal %1', 'Decoder crashed, signal %1', 'Le décodeur a planté, signal %1')
T('Decoder beendet, Code %1', 'Decoder ended, code %1', 'Décodeur terminé, code %1')
T('Decoder antwortet nicht', 'Decoder does not answer', 'Le décodeur ne répond pas')
T('ungültige Antwort des Decoders', 'invalid answer from the decoder', 'réponse invalide du décodeur')
T('Bild zu schmal für die Mindestgröße von 250 Pixeln (%1 x %2 Pixel): %3', 'Picture too narrow for the smallest size of 250 pixels (%1 x %2 pixels): %3', 'Image trop étroite pour la taille minimale de 250 pixels (%1 x %2 pixels) : %3')
T('Ungültiger Wert in der Projektdatei:', 'Invalid value in the project file:', 'Valeur invalide dans le fichier de projet :')
T('Projektdatei fehlt, ist leer oder nicht lesbar:', 'Project file missing, empty or unreadable:', 'Fichier de projet manquant, vide ou illisible :')


# ---- Rows kept in files of their own ----------------------------------------------------------
# Every translations/tables/*.py holds the texts of one window or subsystem, written with the
# same T, K and C; they are read in name order after the rows above and win over them. Two
# tables that translate one text differently are an error: which of them won would hang on
# the file names, so renaming a table could change a translation unseen.
def load_topic_tables(folder):
    import glob
    import os
    owner = {}

    def checked(add, key_of, path):
        def row(*args):
            key = key_of(*args)
            add(*args)
            first = owner.setdefault(key, (path, TABLE[key]))
            if first[1] != TABLE[key]:
                raise ValueError("%s and %s translate %r differently"
                                 % (os.path.basename(first[0]), os.path.basename(path), key))
        return row

    for path in sorted(glob.glob(os.path.join(folder, "*.py"))):
        rows = {"T": checked(T, lambda source, *_: source, path),
                "K": checked(K, lambda key, *_: key, path),
                "C": checked(C, lambda context, source, *_: (context, source), path)}
        with open(path, encoding="utf-8") as f:
            exec(compile(f.read(), path, "exec"), rows)


load_topic_tables(os.path.join(os.path.dirname(os.path.abspath(__file__)), "tables"))
