# -*- coding: utf-8 -*-
# Geometry painter: title, slider captions, buttons, the strength menu, the reset question and
# the tooltips of both control rows.
W = "CGeometryPainter"
S = "CGePaTopControls"
B = "CGePaBottomControls"
C(W, "Geometry Painter", "Geometrie-Maler", "Geometry painter", "Peintre de formes")
C(W, "Alle Geometrien löschen", "Alle Geometrien löschen", "Delete all shapes", "Supprimer toutes les formes")
C(W, "Sollen alle Geometrien wirklich gelöscht werden?", "Sollen alle Geometrien wirklich gelöscht werden?",
  "Do you really want to delete all shapes?", "Voulez-vous vraiment supprimer toutes les formes ?")
C(W, "Ja", "Ja", "Yes", "Oui")
C(W, "Nein", "Nein", "No", "Non")
C(S, "Rundung", "Rundung", "Roundness", "Arrondi")
C(S, "Raute", "Raute", "Diamond", "Losange")
C(S, "Rechteck", "Rechteck", "Rectangle", "Rectangle")
C(S, "Schärfe", "Schärfe", "Sharpness", "Netteté")
C(S, "Weich", "Weich", "Soft", "Doux")
C(S, "Scharf", "Scharf", "Hard", "Net")
C(S, "Stärke", "Stärke", "Strength", "Intensité")
C(S, "Gering", "Gering", "Low", "Faible")
C(S, "Hoch", "Hoch", "High", "Forte")
C(B, "Reset", "Zurücksetzen", "Reset", "Réinitialiser")
C(B, "Beenden", "Beenden", "Finish", "Terminer")
C(B, "Darstellung stark", "Darstellung stark", "Strong shading", "Ombrage fort")
C(B, "Darstellung normal", "Darstellung normal", "Normal shading", "Ombrage normal")
C(B, "Darstellung schwach", "Darstellung schwach", "Weak shading", "Ombrage faible")
for _key, _de, _en, _fr in (
        ("Exponent", "Form der Umrisslinie: von der Raute über die Ellipse zum Rechteck.",
         "Outline of the shape: from diamond through ellipse to rectangle.",
         "Contour de la forme : du losange à l'ellipse puis au rectangle."),
        ("Sharpness", "Härte des Rands: weicher Übergang oder scharfe Kante.",
         "Hardness of the edge: soft transition or sharp edge.",
         "Dureté du bord : transition douce ou arête nette."),
        ("Intensity", "Stärke der gewählten Form.", "Strength of the selected shape.",
         "Intensité de la forme sélectionnée."),
        ("Reset", "Löscht alle Formen.", "Deletes all shapes.", "Supprime toutes les formes."),
        ("Beenden", "Schließt das Fenster; alle Änderungen sind bereits übernommen.",
         "Closes the window; every change is already applied.",
         "Ferme la fenêtre ; toutes les modifications sont déjà appliquées."),
        ("Add Positive", "Fügt eine Form hinzu, in der der Effekt wirkt.",
         "Adds a shape in which the effect acts.", "Ajoute une forme dans laquelle l'effet agit."),
        ("Add Negative", "Fügt eine Form hinzu, die den Effekt ausspart.",
         "Adds a shape that keeps the effect out.", "Ajoute une forme qui exclut l'effet."),
        ("Invert Selected", "Kehrt die gewählte Form um (positiv und negativ).",
         "Inverts the selected shape (positive and negative).",
         "Inverse la forme sélectionnée (positive et négative)."),
        ("Duplicate Selected", "Verdoppelt die gewählte Form in die Bildmitte.",
         "Duplicates the selected shape into the centre of the picture.",
         "Duplique la forme sélectionnée au centre de l'image."),
        ("Delete Selected", "Löscht die gewählte Form.", "Deletes the selected shape.",
         "Supprime la forme sélectionnée."),
        ("Invert All", "Kehrt alle Formen um.", "Inverts all shapes.", "Inverse toutes les formes."),
        ("Display Geometries None", "Zeigt das Bild ohne Schattierung.", "Shows the picture without shading.",
         "Affiche l'image sans ombrage."),
        ("Display Geometries Single", "Schattiert die gewählte Form und die Form unter dem Zeiger. Rechtsklick: Stärke der Darstellung.",
         "Shades the selected shape and the shape under the pointer. Right-click: shading strength.",
         "Ombre la forme sélectionnée et celle sous le pointeur. Clic droit : intensité de l'ombrage."),
        ("Display Geometries All", "Schattiert alle Formen. Rechtsklick: Stärke der Darstellung.",
         "Shades all shapes. Right-click: shading strength.",
         "Ombre toutes les formes. Clic droit : intensité de l'ombrage."),
        ("Select Next Geometry", "Wählt die nächste Form.", "Selects the next shape.",
         "Sélectionne la forme suivante."),
        ("Select Previous Geometry", "Wählt die vorige Form.", "Selects the previous shape.",
         "Sélectionne la forme précédente."),
):
    C(W, "tooltip Geometry Window " + _key, _de, _en, _fr)
