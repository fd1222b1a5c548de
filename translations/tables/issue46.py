# -*- coding: utf-8 -*-
# Textures and add-on packages: the system texture catalogue, add-on import, removal and
# report, user textures and texture databases.

C("ProgressWindowTitle", "Systemtexturen werden geladen...", "Systemtexturen werden geladen...",
  "Loading the system textures...", "Chargement des textures système...")
