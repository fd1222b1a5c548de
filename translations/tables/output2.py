# -*- coding: utf-8 -*-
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
