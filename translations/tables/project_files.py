# -*- coding: utf-8 -*-
# Project files: opening, new project, the close question, examples and undo points.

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
