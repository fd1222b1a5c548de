# -*- coding: utf-8 -*-
# The history browser.

T("Bilder", "Images", "Images")
T("heute", "today", "aujourd'hui")
T("1 Woche", "1 week", "1 semaine")
T("1 Monat", "1 month", "1 mois")
T("3 Monate", "3 months", "3 mois")
T("1 Jahr", "1 year", "1 an")
T("alle", "all", "tous")
T("History löschen", "Clear history", "Effacer l'historique")
T("Automatisch", "Automatic", "Automatique")
K("History Exit", "Schließen", "Close", "Fermer")
K("Tooltip Historyview Suchfilter", "Nur Einträge zeigen, deren Bildpfade diesen Text enthalten",
  "Show only entries whose image paths contain this text",
  "N'afficher que les entrées dont les chemins d'image contiennent ce texte")
K("tooltip Histoyview ImageButton", "Geladene Bildserien zeigen", "Show loaded image series",
  "Afficher les séries d'images chargées")
K("tooltip Histoyview ProjectButton", "Gespeicherte Projekte zeigen", "Show saved projects",
  "Afficher les projets enregistrés")
K("Tooltip History Daysback", "Nur Einträge dieses Zeitraums zeigen", "Show only entries of this period",
  "N'afficher que les entrées de cette période")
K("tooltip History löschen", "Alle Einträge der History löschen", "Delete every entry of the history",
  "Supprimer toutes les entrées de l'historique")
K("tooltip History automatisch", "Die Einträge automatisch durchlaufen", "Run through the entries automatically",
  "Parcourir les entrées automatiquement")
K("tooltip Historyview verlassen", "Die History schließen, ohne einen Eintrag zu öffnen",
  "Close the history without opening an entry", "Fermer l'historique sans ouvrir d'entrée")
T("History löschen?", "Clear history?", "Effacer l'historique ?")
T("Wollen Sie alle History Einträge endgültig löschen?",
  "Do you want to delete all history entries for good?",
  "Voulez-vous supprimer définitivement toutes les entrées de l'historique ?")
T("keine Einträge gefunden", "no entries found", "aucune entrée trouvée")
T("Eintrag", "Entry", "Entrée")
T("Auflösung", "Resolution", "Résolution")
T("Focus-Stack mit %1 Bildern", "Focus stack of %1 images", "Empilement de mise au point de %1 images")
T("Kameradaten", "Camera data", "Données de l'appareil")
T("Hinzugefügt", "Added", "Ajouté")

# The window's title.
T("History Viewer", "History", "Historique")
