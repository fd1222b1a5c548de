# -*- coding: utf-8 -*-
# Benchmark window: its exit button, the phase names and the result text.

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

# The window's title.
K("Benchmark Window Title", "Benchmark", "Benchmark", "Banc d'essai")
