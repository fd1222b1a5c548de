# -*- coding: utf-8 -*-
# Tool-window launchers of the main window: progress titles.
C("ProgressWindowTitle", "Focus-Stacking Erzeugung", "Focus-Stacking Erzeugung", "Creating the focus stack",
  "Création de l'empilement de mise au point")
C("ProgressWindowTitle", "RAW-Entwicklung", "RAW-Entwicklung", "RAW development", "Développement RAW")
