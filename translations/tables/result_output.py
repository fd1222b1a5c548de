# -*- coding: utf-8 -*-
# Saving and handing on the result: the image writer's progress lines, the series crop
# warning, the version text of the IPTC tags; sending the result to siblings, editors and the
# plug-in host, the depth-map and mask save dialogs, printing, and the exposure-series export
# and synthetic brackets.
M = "HDRMainWindow"
C("Program", "R4.42.02821", "R4.42.02821", "R4.42.02821", "R4.42.02821")
C(M, "wird als 8-Bit .tif gespeichert.", "wird als 8-Bit .tif gespeichert.", "is saved as 8-bit .tif.",
  "est enregistré en .tif 8 bits.")
C(M, "wird als 8-Bit .png gespeichert.", "wird als 8-Bit .png gespeichert.", "is saved as 8-bit .png.",
  "est enregistré en .png 8 bits.")
C(M, "wird als 8-Bit .jpg gespeichert.", "wird als 8-Bit .jpg gespeichert.", "is saved as 8-bit .jpg.",
  "est enregistré en .jpg 8 bits.")
C(M, "wird als 16-Bit .tiff gespeichert.", "wird als 16-Bit .tiff gespeichert.", "is saved as 16-bit .tiff.",
  "est enregistré en .tiff 16 bits.")
C(M, "wird als 16-Bit .png gespeichert.", "wird als 16-Bit .png gespeichert.", "is saved as 16-bit .png.",
  "est enregistré en .png 16 bits.")
C(M, "wird als 16-Bit .jp2 gespeichert.", "wird als 16-Bit .jp2 gespeichert.", "is saved as 16-bit .jp2.",
  "est enregistré en .jp2 16 bits.")
C(M, "wird als 16-Bit .ppm gespeichert.", "wird als 16-Bit .ppm gespeichert.", "is saved as 16-bit .ppm.",
  "est enregistré en .ppm 16 bits.")
C(M, "wird als HDR .hdr gespeichert.", "wird als HDR .hdr gespeichert.", "is saved as HDR .hdr.",
  "est enregistré en HDR .hdr.")
C(M, "wird als OpenEXR .exr gespeichert.", "wird als OpenEXR .exr gespeichert.", "is saved as OpenEXR .exr.",
  "est enregistré en OpenEXR .exr.")
C(M, "wird als 32-Bit .tif32 gespeichert.", "wird als 32-Bit .tif32 gespeichert.",
  "is saved as 32-bit .tif32.", "est enregistré en .tif32 32 bits.")
C(M, "wird als 32-Bit .pfm gespeichert.", "wird als 32-Bit .pfm gespeichert.", "is saved as 32-bit .pfm.",
  "est enregistré en .pfm 32 bits.")
C(M, "Speichern erfolgreich", "Speichern erfolgreich", "Saved successfully", "Enregistrement réussi")
C(M, "Dateifehler:", "Dateifehler:", "File error:", "Erreur de fichier :")
C(M, "konnte nicht erstellt werden", "konnte nicht erstellt werden", "could not be created",
  "n'a pas pu être créé")
C(M, "Dateiformat wird nicht unterstützt:", "Dateiformat wird nicht unterstützt:",
  "File format not supported:", "Format de fichier non pris en charge :")
C(M, "Nicht genug Arbeitsspeicher zum Speichern verfügbar.",
  "Nicht genug Arbeitsspeicher zum Speichern verfügbar.", "Not enough memory available for saving.",
  "Mémoire insuffisante pour l'enregistrement.")
C(M, "Nicht genug Arbeitsspeicher für den Bildbeschnitt verfügbar.",
  "Nicht genug Arbeitsspeicher für den Bildbeschnitt verfügbar.",
  "Not enough memory available for cropping; the picture is saved uncropped.",
  "Mémoire insuffisante pour le recadrage ; l'image est enregistrée sans recadrage.")
C(M, "Gewählter Ausschnitt unterschreitet die Mindestgröße. Ausschnitt wird anpasst",
  "Gewählter Ausschnitt unterschreitet die Mindestgröße von %1 Pixeln. Der Ausschnitt wird angepasst.",
  "The chosen crop is smaller than the minimum of %1 pixels. The crop is adjusted.",
  "Le recadrage choisi est inférieur au minimum de %1 pixels. Le recadrage est ajusté.")
C(M, "Ergebnisbild speichern", "Ergebnisbild speichern", "Save result image", "Enregistrer l'image finale")
C(M, "Speichern wird vorbereitet.", "Speichern wird vorbereitet.", "Preparing to save.",
  "Préparation de l'enregistrement.")
C("ProgressWindowTitle", "Bild speichern", "Bild speichern", "Save image", "Enregistrer l'image")
C(M, "Preview-Modus! Neu berechnen?", "Vorschaumodus! In voller Größe neu berechnen?",
  "Preview mode! Recalculate at full size?", "Mode aperçu ! Recalculer en taille réelle ?")
C(M, "Preview-Modus! Neu berechnen für SendTo?", "Vorschaumodus! Vor dem Senden in voller Größe neu berechnen?",
  "Preview mode! Recalculate at full size before sending?",
  "Mode aperçu ! Recalculer en taille réelle avant l'envoi ?")

# Output II: sending the result to siblings, editors and the plug-in host, the depth-map
# and mask save dialogs, printing, and the exposure-series export and synthetic brackets.

# ---- Sending and hand-back --------------------------------------------------------------------
T("App konnte nicht gestartet werden.", "The application could not be started.",
  "L'application n'a pas pu être démarrée.")
T("Export nicht möglich", "Export not possible", "Exportation impossible")
T("Beispielprojekte können nicht exportiert werden.", "Example projects cannot be exported.",
  "Les projets d'exemple ne peuvent pas être exportés.")
T("Der Exportordner kann nicht verwendet werden (kein eigener Ordner des Benutzers):",
  "The export folder cannot be used (it is not the user's own folder):",
  "Le dossier d'exportation ne peut pas être utilisé (ce n'est pas un dossier propre à l'utilisateur) :")
T("Das Bild kann nicht an die Host-Anwendung zurückgegeben werden: Der Exportordner oder der Dateiname der "
  "Übergabe ist ungültig.",
  "The picture cannot be returned to the host application: the export folder or the file name of the "
  "hand-over is not valid.",
  "L'image ne peut pas être renvoyée à l'application hôte : le dossier d'exportation ou le nom de fichier "
  "de la transmission n'est pas valide.")

# ---- Depth-map and mask dialogs ---------------------------------------------------------------
T("Tiefenkarte speichern", "Save depth map", "Enregistrer la carte de profondeur")
T("Tiefenkarte wird gespeichert", "Saving the depth map", "Enregistrement de la carte de profondeur")
T("Maske speichern", "Save mask", "Enregistrer le masque")
T("Maske wird gespeichert", "Saving the mask", "Enregistrement du masque")

# ---- Printing ---------------------------------------------------------------------------------
T("Druck wird vorbereitet", "Preparing the print", "Préparation de l'impression")
T("Nicht genug Arbeitsspeicher vorhanden.", "Not enough memory available.", "Pas assez de mémoire disponible.")

# ---- Exposure series --------------------------------------------------------------------------
T("Bildsequenz exportieren", "Export image sequence", "Exporter la séquence d'images")
T("Bildsequenz wird exportiert.", "Exporting the image sequence.", "Exportation de la séquence d'images.")
T("Belichtungsreihe exportieren", "Export exposure series", "Exporter la série d'expositions")
T("Belichtungsreihe erzeugen", "Create exposure series", "Créer une série d'expositions")
T("Belichtungsreihe wird erzeugt.", "Creating the exposure series.", "Création de la série d'expositions.")
T("Wie viele Belichtungen soll die Belichtungsreihe beinhalten?",
  "How many exposures should the exposure series contain?",
  "Combien d'expositions la série doit-elle contenir ?")
T("Drei (-2, 0 EV, +2)", "Three (-2, 0 EV, +2)", "Trois (-2, 0 EV, +2)")
T("Fünf (-2 .. 0 EV .. +2)", "Five (-2 .. 0 EV .. +2)", "Cinq (-2 .. 0 EV .. +2)")
T("Neun (-4 .. 0 EV .. +4)", "Nine (-4 .. 0 EV .. +4)", "Neuf (-4 .. 0 EV .. +4)")
T("Automatisch öffnen", "Open automatically", "Ouvrir automatiquement")
T("Soll die erzeugte Belichtungsreihe in Ihrem externen Editor geöffnet werden?",
  "Should the created exposure series be opened in your external editor?",
  "La série d'expositions créée doit-elle être ouverte dans votre éditeur externe ?")
T("Folgende Dateien existieren bereits und werden überschrieben:",
  "The following files exist already and will be overwritten:",
  "Les fichiers suivants existent déjà et seront écrasés :")
