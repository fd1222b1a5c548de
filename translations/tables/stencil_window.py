# -*- coding: utf-8 -*-
# Stencil window: title, groups, controls, tooltips, questions and the progress title.
S = "CStencilPainter"
C(S, "Allgemeine Elemente", "Allgemeine Elemente", "General", "Général")
C(S, "Zoom", "Zoom", "Zoom", "Zoom")
C(S, "Korrektureinheiten", "Korrektureinheiten", "Corrections", "Corrections")
C(S, "Selektierter Bereich", "Selektierter Bereich", "Selected correction", "Correction sélectionnée")
C(S, "Größe", "Größe", "Size", "Taille")
C(S, "Beenden", "Beenden", "Finish", "Terminer")
C(S, "Korrektur löschen", "Korrektur löschen", "Delete correction", "Supprimer la correction")
C(S, "Soll die ausgewählte Korrektur wirklich gelöscht werden?",
  "Soll die ausgewählte Korrektur wirklich gelöscht werden?",
  "Do you really want to delete the selected correction?",
  "Voulez-vous vraiment supprimer la correction sélectionnée ?")
C(S, "Alle Korrekturen löschen", "Alle Korrekturen löschen", "Delete all corrections",
  "Supprimer toutes les corrections")
C(S, "Sollen alle Korrekturen wirklich gelöscht werden?", "Sollen alle Korrekturen wirklich gelöscht werden?",
  "Do you really want to delete all corrections?", "Voulez-vous vraiment supprimer toutes les corrections ?")
C("ProgressWindowTitle", "Neuberechnung", "Neuberechnung", "Recalculation", "Nouveau calcul")
for _key, _de, _en, _fr in (
        ("Zoom", "Vergrößerung der Ansicht.", "Magnification of the view.", "Agrandissement de la vue."),
        ("Show Variation",
         "Zeigt die Variationsansicht: Staub und Kratzer erscheinen hell auf dunklem Grund.",
         "Shows the variation view: dust and scratches appear bright on a dark ground.",
         "Affiche la vue des variations : poussières et rayures apparaissent claires sur fond sombre."),
        ("Variation Intensity", "Stärke der Variationsansicht.", "Strength of the variation view.",
         "Intensité de la vue des variations."),
        ("Stencil Active", "Schaltet alle Korrekturen ein oder aus.", "Switches all corrections on or off.",
         "Active ou désactive toutes les corrections."),
        ("Show Sources", "Zeigt die Quellen aller Korrekturen.", "Shows the sources of all corrections.",
         "Affiche les sources de toutes les corrections."),
        ("New Stencil", "Setzt eine neue Korrektur mit einem Klick ins Bild.",
         "Places a new correction with a click into the picture.",
         "Place une nouvelle correction d'un clic dans l'image."),
        ("New Stencil Size", "Größe neuer Korrekturen.", "Size of new corrections.",
         "Taille des nouvelles corrections."),
        ("Recalc All", "Sucht die Quellen aller automatischen Korrekturen neu.",
         "Searches the sources of all automatic corrections again.",
         "Recherche à nouveau les sources de toutes les corrections automatiques."),
        ("Delete All", "Löscht alle Korrekturen.", "Deletes all corrections.", "Supprime toutes les corrections."),
        ("Stencil Size", "Größe der ausgewählten Korrektur.", "Size of the selected correction.",
         "Taille de la correction sélectionnée."),
        ("Best Match", "Sucht die beste Quelle der ausgewählten Korrektur automatisch.",
         "Searches the best source of the selected correction automatically.",
         "Recherche automatiquement la meilleure source de la correction sélectionnée."),
        ("Delete", "Löscht die ausgewählte Korrektur.", "Deletes the selected correction.",
         "Supprime la correction sélectionnée."),
        ("Finish", "Übernimmt die Korrekturen und schließt das Fenster.",
         "Keeps the corrections and closes the window.", "Conserve les corrections et ferme la fenêtre.")):
    K("tooltip Stencil Window " + _key, _de, _en, _fr)

# The window's title.
T("Stencil Painter", "Stencil retouch", "Retouche au tampon")
