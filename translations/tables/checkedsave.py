# -*- coding: utf-8 -*-
# Projects checked whole before the open work closes; empty projects.

T("Die Angaben zu den Bilddaten in der Projektdatei sind beschädigt",
  "The picture data entries of the project file are damaged",
  "Les indications sur les données d'image du fichier de projet sont endommagées")
T("Das Projekt enthält keine Bilder.",
  "The project contains no images.",
  "Le projet ne contient aucune image.")
T("Das Projekt kann nicht geöffnet werden:",
  "The project cannot be opened:",
  "Impossible d'ouvrir le projet :")
T("Projekt wird geprüft",
  "Checking the project",
  "Vérification du projet")
