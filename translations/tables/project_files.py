# -*- coding: utf-8 -*-
# Project files: saving, opening, new project, the close question, examples and undo points;
# projects checked whole before the open work closes, empty projects.

T("Projekt nicht gespeichert. Speichern?", "Project not saved. Save it?",
  "Projet non enregistré. L'enregistrer ?")
T("Projektdateien unvollständig.", "Project files incomplete.", "Fichiers du projet incomplets.")
T("Projektdateien sind nicht kompatibel.", "Project files are not compatible.",
  "Les fichiers du projet ne sont pas compatibles.")
T("Projekt laden", "Load project", "Charger le projet")
T("Undo recovery", "Undo recovery", "Récupération des points d'annulation")
T("Undo-Daten bereinigen", "Cleaning up undo data", "Nettoyage des données d'annulation")
T("Undo-Speicherplatz", "Undo storage space", "Espace pour les points d'annulation")
T("Es steht nur noch wenig Speicher für weitere Undo-Punkte zur Verfügung. Wollen Sie die "
  "Undo-Punkte automatisch bereinigen lassen?",
  "Only little space is left for further undo points. Do you want the undo points to be "
  "cleaned up automatically?",
  "Il ne reste que peu d'espace pour d'autres points d'annulation. Voulez-vous que les points "
  "d'annulation soient nettoyés automatiquement ?")

# Project files: saving, opening, examples and undo points.

T("konnte nicht erstellt werden", "could not be created", "n'a pas pu être créé")
T("Projekt speichern", "Save project", "Enregistrer le projet")
T("Projekt überschreiben nicht nöglich", "Project cannot be overwritten",
  "Impossible d'écraser le projet")
T("Beispielprojekte können nicht überschrieben werden.",
  "Example projects cannot be overwritten.",
  "Les projets d'exemple ne peuvent pas être écrasés.")
T("MyProject", "MyProject", "MonProjet")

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
