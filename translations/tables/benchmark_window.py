# -*- coding: utf-8 -*-
# Benchmark window: its exit button, the phase names and the result text; the supported-camera
# window: its maker filter, title and buttons.

# ---- Benchmark window ---------------------------------------------------------------------
K("Benchmark Exit", "Beenden", "Exit", "Quitter")
K("tooltip BenchnarkWindow verlassen",
  "Beendet den Benchmark und schließt das Fenster.",
  "Stops the benchmark and closes the window.",
  "Arrête le banc d'essai et ferme la fenêtre.")
C("Benchmark", "Zeichnung", "Zeichnung", "Drawing", "Dessin")
C("Benchmark", "Geometrie", "Geometrie", "Geometry", "Géométrie")
C("Benchmark", "Details extrahieren", "Details extrahieren", "Extract details", "Extraire les détails")
C("Benchmark", "Farbtöne", "Farbtöne", "Hues", "Teintes")
C("Benchmark", "Licht-Tuner", "Licht-Tuner", "Light tuner", "Réglage de la lumière")
C("Benchmark", "Ihr Ergebnis", "Ihr Ergebnis", "Your result", "Votre résultat")
C("Benchmark", "Marks", "Punkte", "Marks", "Points")
C("Statistic", "Megapixel/Sekunde", "Megapixel/Sekunde", "megapixels/second", "mégapixels/seconde")

# ---- Supported-camera window --------------------------------------------------------------
T("Hersteller:", "Maker:", "Fabricant :")
T("alle Hersteller", "all makers", "tous les fabricants")
T("Suchfilter", "Search filter", "Filtre de recherche")
K("Rawformat Title", "Unterstützte RAW-Kameras", "Supported RAW cameras", "Appareils RAW pris en charge")
K("Tooltip Hersteller wählen",
  "Zeigt nur die Kameras des gewählten Herstellers oder, mit „alle Hersteller“, alle Kameras.",
  "Shows only the cameras of the chosen maker or, with “all makers”, every camera.",
  "N'affiche que les appareils du fabricant choisi ou, avec « tous les fabricants », tous les appareils.")
K("Tooltip Rawformat im Browser öffnen",
  "Öffnet die gezeigte Kameraliste im Web-Browser, zum Drucken oder Nachschlagen.",
  "Opens the camera list shown in the web browser, for printing or reference.",
  "Ouvre la liste d'appareils affichée dans le navigateur web, pour l'imprimer ou la consulter.")
K("Rawformat Window verlassen", "Schließt die Kameraliste.", "Closes the camera list.",
  "Ferme la liste des appareils.")
