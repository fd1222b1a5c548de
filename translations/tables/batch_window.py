# -*- coding: utf-8 -*-
# Batch window: groups, rows, grouping modes, file kinds, output formats, buttons, status
# lines, the resort-only controls, the run's progress line and every tooltip; the preview pass,
# the run and resort pass and their progress messages.
W = "HDRBatchWindow"
for _source, _en, _fr in (
        ("Stapelverarbeitung", "Batch processing", "Traitement par lots"),
        ("Bildsequenz-Browser", "Image sequence browser", "Navigateur de séquences"),
        ("Quelldaten", "Source", "Source"),
        ("Ausgabedaten", "Output", "Sortie"),
        ("Quellordner:", "Source folder:", "Dossier source :"),
        ("Zuordnung:", "Grouping:", "Regroupement :"),
        ("Automatische Zuordnung", "Automatic grouping", "Regroupement automatique"),
        ("Einzelbilder", "Single images", "Images individuelles"),
        ("2-Bilder Gruppierung", "Groups of 2 images", "Groupes de 2 images"),
        ("3-Bilder Gruppierung", "Groups of 3 images", "Groupes de 3 images"),
        ("4-Bilder Gruppierung", "Groups of 4 images", "Groupes de 4 images"),
        ("5-Bilder Gruppierung", "Groups of 5 images", "Groupes de 5 images"),
        ("6-Bilder Gruppierung", "Groups of 6 images", "Groupes de 6 images"),
        ("7-Bilder Gruppierung", "Groups of 7 images", "Groupes de 7 images"),
        ("8-Bilder Gruppierung", "Groups of 8 images", "Groupes de 8 images"),
        ("9-Bilder Gruppierung", "Groups of 9 images", "Groupes de 9 images"),
        ("Unterverzeichnisse einbeziehen", "Include subfolders", "Inclure les sous-dossiers"),
        ("Zielordner:", "Target folder:", "Dossier cible :"),
        ("Zielformat:", "Output format:", "Format de sortie :"),
        ("Dateien auf Festplatte umsortieren", "Re-sort files on disk", "Trier les fichiers sur le disque"),
        ("Namensmaske:", "Name mask:", "Masque de nom :"),
        ("Originaldateien löschen", "Delete original files", "Supprimer les fichiers d'origine"),
        ("Unterverzeichnis pro Sequenz anlegen", "One subfolder per sequence", "Un sous-dossier par séquence"),
        ("Dateifilter", "File filter", "Filtre de fichiers"),
        ("Dateityp:", "File type:", "Type de fichier :"),
        ("alle Bilder", "All images", "Toutes les images"),
        ("Kamera RAW", "Camera RAW", "RAW d'appareil"),
        ("Jpeg", "JPEG", "JPEG"),
        ("Tif", "TIFF", "TIFF"),
        ("Png", "PNG", "PNG"),
        ("HDR-Formate", "HDR formats", "Formats HDR"),
        ("Textfilter:", "Text filter:", "Filtre de texte :"),
        ("Verarbeitung", "Processing", "Traitement"),
        ("Algorithmus:", "Algorithm:", "Algorithme :"),
        ("PP Voreinstellung:", "Finishing preset:", "Préréglage de finition :"),
        ("360 Grad Panorama mode", "360 degree panorama mode", "Mode panorama 360 degrés"),
        ("automatische Bildoptimierung", "Automatic image optimisation", "Optimisation automatique de l'image"),
        ("Bildsequenzen", "Image sequences", "Séquences d'images"),
        ("Abbrechen", "Cancel", "Annuler"),
        ("Starten", "Start", "Démarrer"),
        ("starte...", "starting...", "démarrage..."),
        ("Bitte gültigen Quell & Zielordner wählen...", "Please choose valid source and target folders...",
         "Veuillez choisir des dossiers source et cible valides..."),
        ("Der Quellordner wird nach Dateien durchsucht.", "Searching the source folder for files.",
         "Recherche de fichiers dans le dossier source."),
        ("Der Quellordner enthält keine Bilddateien.", "The source folder holds no image files.",
         "Le dossier source ne contient aucun fichier image."),
        ("Order wird nach Bildsequenzen durchsucht...", "Searching the folder for image sequences...",
         "Recherche de séquences d'images dans le dossier..."),
        ("Quellpfad auswählen", "Choose source folder", "Choisir le dossier source"),
        ("Zielpfad auswählen", "Choose target folder", "Choisir le dossier cible"),
        ("Warnung", "Warning", "Avertissement"),
        ("Ok", "OK", "OK"),
        ("Batch Dateisortierung wurde aktiviert.", "Batch file sorting is switched on.",
         "Le tri des fichiers par lots est activé."),
        ("TIF 8-Bit (*.tif)", "TIFF 8-bit (*.tif)", "TIFF 8 bits (*.tif)"),
        ("Jpeg 8-Bit (*.jpg)", "JPEG 8-bit (*.jpg)", "JPEG 8 bits (*.jpg)"),
        ("TIFF 16-Bit (*.tiff)", "TIFF 16-bit (*.tiff)", "TIFF 16 bits (*.tiff)"),
        ("PNG 16-Bit (*.png)", "PNG 16-bit (*.png)", "PNG 16 bits (*.png)"),
        ("Jpeg 16-Bit (*.jp2)", "JPEG 2000 16-bit (*.jp2)", "JPEG 2000 16 bits (*.jp2)"),
        ("Radiance RGBE (*.hdr)", "Radiance RGBE (*.hdr)", "Radiance RGBE (*.hdr)"),
        ("Open EXR (*.exr)", "OpenEXR (*.exr)", "OpenEXR (*.exr)"),
        ("TIFF 32-Bit (*.tif32)", "TIFF 32-bit (*.tif32)", "TIFF 32 bits (*.tif32)"),
        ("Portable Floatmap 32-Bit (*.pfm)", "Portable float map 32-bit (*.pfm)",
         "Portable float map 32 bits (*.pfm)"),
        ("abgeschlossen", "done", "terminé(s)"),
        ("geschätze Restzeit", "estimated time left", "temps restant estimé"),
        ("Minuten", "minutes", "minutes"),
        ("Minute", "minute", "minute"),
        ("Sekunden", "seconds", "secondes"),
        ("Sekunde", "second", "seconde"),
):
    C(W, _source, _source, _en, _fr)

for _key, _de, _en, _fr in (
        ("Button alle Reihen aktivieren", "Alle Reihen aktivieren", "Activate all series",
         "Activer toutes les séries"),
        ("Button alle Reihen deaktivieren", "Alle Reihen deaktivieren", "Deactivate all series",
         "Désactiver toutes les séries"),
        ("Button 1-Bild Reihen entfernen", "1-Bild-Reihen entfernen", "Remove one-image series",
         "Retirer les séries d'une image"),
        ("Button selektierte einladen", "Ausgewählte Bilder laden", "Load selected images",
         "Charger les images choisies"),
        ("Batchbutton Beenden", "Beenden", "Close", "Fermer"),
        ("HDRBatchWindow Infotext nevko",
         "<b>Stapelverarbeitung</b><br>Wählen Sie einen Quellordner: Nevko sucht darin die Bildserien, "
         "zeigt für jede eine Vorschau und verarbeitet alle aktiven Serien in den Zielordner.",
         "<b>Batch processing</b><br>Choose a source folder: Nevko finds the image series in it, "
         "previews each and processes every active series into the target folder.",
         "<b>Traitement par lots</b><br>Choisissez un dossier source : Nevko y trouve les séries "
         "d'images, affiche un aperçu de chacune et traite toutes les séries actives dans le dossier cible."),
        ("HDRBatchWindowBrowser Infotext nevko",
         "<b>Bildsequenz-Browser</b><br>Wählen Sie einen Ordner: Nevko zeigt die gefundenen Bildserien. "
         "Öffnen Sie eine Serie als Projekt oder laden Sie die angehakten Bilder.",
         "<b>Image sequence browser</b><br>Choose a folder: Nevko shows the image series found in it. "
         "Open a series as a project or load the ticked images.",
         "<b>Navigateur de séquences</b><br>Choisissez un dossier : Nevko affiche les séries d'images "
         "trouvées. Ouvrez une série comme projet ou chargez les images cochées."),
        ("Tooltip Quellpfad auswählen", "Quellordner auswählen.", "Choose the source folder.",
         "Choisir le dossier source."),
        ("Zuordnungsverfahren wählen", "Wie die Bilder zu Serien zusammengefasst werden.",
         "How the images are grouped into series.", "Comment les images sont regroupées en séries."),
        ("Checkbox rekursiv", "Auch die Bilder aller Unterordner suchen.",
         "Also search the images of every subfolder.", "Chercher aussi les images de tous les sous-dossiers."),
        ("Tooltip Ausgabepfad auswählen", "Zielordner auswählen.", "Choose the target folder.",
         "Choisir le dossier cible."),
        ("Speicherformat wählen", "Dateiformat der Ergebnisse.", "File format of the results.",
         "Format de fichier des résultats."),
        ("tooltip Dateien auf Festplatte umsortieren",
         "Kopiert die Bilder jeder Serie unter nummerierten Namen in den Zielordner, statt sie zu verarbeiten.",
         "Copies the images of every series under numbered names into the target folder instead of processing them.",
         "Copie les images de chaque série sous des noms numérotés dans le dossier cible au lieu de les traiter."),
        ("tooltip Namensmaske LineEdit",
         "Name der Kopien; jede Folge von # wird zur Seriennummer, dann zur Bildnummer.",
         "Name of the copies; each run of # becomes the series number, then the image number.",
         "Nom des copies ; chaque suite de # devient le numéro de série, puis le numéro d'image."),
        ("Tooltip RenameMask Default Button", "Namensmaske zurücksetzen.", "Reset the name mask.",
         "Réinitialiser le masque de nom."),
        ("tooltip Originaldateien löschen", "Löscht jede Quelldatei, sobald ihre Kopie vollständig ist.",
         "Deletes each source file once its copy is complete.",
         "Supprime chaque fichier source dès que sa copie est complète."),
        ("tooltip Unterverzeichnis anlegen", "Legt für jede Serie einen eigenen Unterordner an.",
         "Makes a subfolder of its own for every series.", "Crée un sous-dossier pour chaque série."),
        ("tooltip Dateiextension Filter wählen", "Welche Dateiarten gesucht werden.",
         "Which kinds of file are searched.", "Quels types de fichiers sont cherchés."),
        ("tooltip Textfilter eingeben", "Nur Dateien, deren Name diesen Text enthält.",
         "Only files whose name holds this text.", "Seulement les fichiers dont le nom contient ce texte."),
        ("Batch HDR Preset nevko", "Fusionsverfahren der Stapelverarbeitung.", "Fusion method of the batch.",
         "Méthode de fusion du lot."),
        ("Batch PostProcessing Preset", "Voreinstellung, mit der jedes Ergebnis fertiggestellt wird.",
         "Preset that finishes every result.", "Préréglage qui finit chaque résultat."),
        ("tooltip 360 Grad Panorama mode", "Ränder als 360-Grad-Panorama behandeln.",
         "Treat the edges as a 360 degree panorama.", "Traiter les bords comme un panorama à 360 degrés."),
        ("tooltip automatische Bildoptimierung", "Jedes Ergebnis automatisch optimieren.",
         "Optimise every result automatically.", "Optimiser chaque résultat automatiquement."),
        ("Batch Belichtungsreihenbereich", "Die gefundenen Bildserien.", "The image series found.",
         "Les séries d'images trouvées."),
        ("alle Reihen aktivieren", "Alle Serien für die Verarbeitung auswählen.",
         "Select every series for processing.", "Sélectionner toutes les séries pour le traitement."),
        ("alle Reihen deaktivieren", "Keine Serie verarbeiten.", "Process no series.",
         "Ne traiter aucune série."),
        ("1-Bild Reihen entfernen", "Serien mit nur einem Bild herausnehmen.",
         "Take out series of a single image.", "Retirer les séries d'une seule image."),
        ("Selektierte Bilder einladen", "Die angehakten Bilder im Hauptfenster öffnen.",
         "Open the ticked images in the main window.", "Ouvrir les images cochées dans la fenêtre principale."),
        ("Stapelverarbeitung auf Standardwerte zurücksetzen", "Alle Einstellungen zurücksetzen.",
         "Reset every setting.", "Réinitialiser tous les réglages."),
        ("Stapelverarbeitung Abbrechen", "Fenster schließen.", "Close the window.", "Fermer la fenêtre."),
        ("Stapelverarbeitung starten", "Alle aktiven Serien verarbeiten.", "Process every active series.",
         "Traiter toutes les séries actives."),
        ("Browser beenden", "Browser schließen.", "Close the browser.", "Fermer le navigateur."),
):
    C(W, _key, _de, _en, _fr)

# Found series: the warning of "Selektierte Bilder einladen", each series' tooltip and the
# commands of its context menu.
C(W, "Bitte wählen Sie eine oder mehrere Dateien aus.", "Bitte wählen Sie eine oder mehrere Dateien aus.",
  "Please choose one or more files.", "Veuillez choisir un ou plusieurs fichiers.")
E = "HDRBatchExposureWidget"
for _source, _en, _fr in (
        ("Als Projekt öffnen", "Open as project", "Ouvrir comme projet"),
        ("Belichtungsreihe deaktivieren", "Deactivate series", "Désactiver la série"),
        ("Belichtungsreihe entfernen", "Remove series", "Retirer la série"),
        ("Bild in neue Reihe verschieben", "Move image to a new series", "Déplacer l'image dans une nouvelle série"),
        ("Bild ausschneiden", "Cut image", "Couper l'image"),
        ("Bild einfügen", "Paste image", "Coller l'image"),
        ("Bild entfernen", "Remove image", "Retirer l'image"),
):
    C(E, _source, _source, _en, _fr)
for _key, _de, _en, _fr in (
        ("gefundene Belichtungsreihe nevko",
         "Eine gefundene Bildserie. Angehakt wird sie verarbeitet; das Kontextmenü ordnet ihre Bilder um.",
         "A series found. Ticked, it is processed; its context menu rearranges its images.",
         "Une série trouvée. Cochée, elle est traitée ; son menu contextuel réorganise ses images."),
        ("gefundene Belichtungsreihe nevko Browser",
         "Eine gefundene Bildserie. Bilder anklicken, um sie auszuwählen; ein Doppelklick auf die Vorschau öffnet die Serie.",
         "A series found. Click images to select them; double-click the preview to open the series.",
         "Une série trouvée. Cliquez sur les images pour les choisir ; un double-clic sur l'aperçu ouvre la série."),
):
    C(E, _key, _de, _en, _fr)

# Batch window: the status lines of the preview pass.
for _source, _en, _fr in (
        ("Previews der gefundenen Bildsequenzen werden erzeugt...",
         "Creating previews of the image sequences found...",
         "Création des aperçus des séquences d'images trouvées..."),
        ("Bildsequenzen anpassen oder Berechnung starten",
         "Adjust the image sequences or start the calculation",
         "Ajustez les séquences d'images ou lancez le calcul"),
        ("Bildersuche abgeschlossen", "Image search finished", "Recherche d'images terminée"),
):
    C("HDRBatchWindow", _source, _source, _en, _fr)

# The batch run's progress messages and the resort pass's closing line.
for _context, _source, _en, _fr in (
        ("HDRBatchWindow", "Zu wenig Arbeitsspeicher", "Not enough memory", "Mémoire insuffisante"),
        ("HDRBatchWindow", "Speichere", "Saving", "Enregistrement de"),
        ("HDRBatchWindow", "Umsortieren abgeschlossen: %1 Dateien kopiert, %2 übersprungen",
         "Resorting finished: %1 files copied, %2 skipped",
         "Tri terminé : %1 fichiers copiés, %2 ignorés"),
        ("HDRBatchExposureWidget", "Focus Berechnung", "Focus calculation", "Calcul de la mise au point"),
        ("HDRBatchExposureWidget", "Post Processing", "Post-processing", "Post-traitement"),
        ("HDRBatchExposureWidget", "Belichtungsreihe konnte nicht geladen werden.",
         "The exposure series could not be loaded.", "La série d'expositions n'a pas pu être chargée."),
):
    C(_context, _source, _source, _en, _fr)

# The batch window's run and resort pass: the stop button, the marks and status lines of a
# run, and the refusal while one goes.
for _source, _de, _en, _fr in (
        ("Stopp", "Stopp", "Stop", "Arrêter"),
        ("Wird abgebrochen", "Wird abgebrochen", "Cancelling", "Annulation en cours"),
        ("wird berechnet...", "wird berechnet...", "calculating...", "calcul en cours..."),
        ("Progress Stapelverarbeitung starten", "Stapelverarbeitung wird gestartet",
         "Starting the batch", "Démarrage du traitement par lots"),
        ("Dateien werden umsortiert...", "Dateien werden umsortiert...", "Re-sorting files...",
         "Tri des fichiers en cours..."),
        ("Die Stapelverarbeitung läuft noch. Bitte zuerst stoppen.",
         "Die Stapelverarbeitung läuft noch. Bitte zuerst stoppen.",
         "The batch is still running. Please stop it first.",
         "Le traitement par lots est encore en cours. Veuillez d'abord l'arrêter."),
):
    C("HDRBatchWindow", _source, _de, _en, _fr)

# The window's titles.
T("Stapelverarbeitung", "Batch processing", "Traitement par lots")
T("Bildsequenz-Browser", "Image sequence browser", "Navigateur de séquences d'images")
