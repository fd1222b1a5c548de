# -*- coding: utf-8 -*-
# Project files: saving, opening, examples and undo points.

T("konnte nicht erstellt werden", "could not be created", "n'a pas pu être créé")
T("Projekt speichern", "Save project", "Enregistrer le projet")
T("Projekt überschreiben nicht nöglich", "Project cannot be overwritten",
  "Impossible d'écraser le projet")
T("Beispielprojekte können nicht überschrieben werden.",
  "Example projects cannot be overwritten.",
  "Les projets d'exemple ne peuvent pas être écrasés.")
T("MyProject", "MyProject", "MonProjet")
