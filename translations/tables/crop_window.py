# -*- coding: utf-8 -*-
# Crop window: titles, rows, buttons, tooltips and the descriptions of the 72 aspect ratios.
W = "CCropWindow"
A = "CCropTopControls"
K("Crop Window Title", "Bild zuschneiden", "Crop picture", "Recadrer l'image")
K("Crop Window Exposure Series Title", "Belichtungsreihe zuschneiden", "Crop exposure series",
  "Recadrer la série d'expositions")
C(W, "Texteingabe", "Texteingabe", "Caption", "Légende")
C(W, "Reset", "Zurücksetzen", "Reset", "Réinitialiser")
C(W, "Speichern", "Speichern", "Save", "Enregistrer")
C(W, "Abbrechen", "Abbrechen", "Cancel", "Annuler")
C(W, "Übernehmen", "Übernehmen", "Apply", "Appliquer")
for _key, _de, _en, _fr in (
        ("Reset Aspect Ratio", "Setzt den Ausschnitt auf die ganze Fläche des Seitenverhältnisses zurück.",
         "Resets the crop to the full area of the aspect ratio.",
         "Ramène le recadrage à toute la surface du format."),
        ("Aspect Ratio", "Seitenverhältnis des Ausschnitts.", "Aspect ratio of the crop.",
         "Format du recadrage."),
        ("Aspect Ratio Value A", "Breite des freien Seitenverhältnisses.", "Width of the free aspect ratio.",
         "Largeur du format libre."),
        ("Aspect Ratio Value B", "Höhe des freien Seitenverhältnisses.", "Height of the free aspect ratio.",
         "Hauteur du format libre."),
        ("Helplines None", "Keine Hilfslinien.", "No guide lines.", "Aucune ligne de repère."),
        ("Helplines GoldenerSchnitt", "Hilfslinien im Goldenen Schnitt.", "Guide lines at the golden section.",
         "Lignes de repère au nombre d'or."),
        ("Helplines Drittel", "Hilfslinien nach der Drittelregel.", "Guide lines by the rule of thirds.",
         "Lignes de repère selon la règle des tiers."),
        ("Helplines GoldenSpiral", "Goldene Spirale.", "Golden spiral.", "Spirale d'or."),
        ("Center Marking", "Markiert die Mitte des Ausschnitts.", "Marks the centre of the crop.",
         "Marque le centre du recadrage."),
        ("Helplines GoldenSpiral FlipX", "Spiegelt die Spirale waagerecht.", "Mirrors the spiral horizontally.",
         "Retourne la spirale horizontalement."),
        ("Helplines GoldenSpiral FlipY", "Spiegelt die Spirale senkrecht.", "Mirrors the spiral vertically.",
         "Retourne la spirale verticalement."),
        ("SubTitle", "Text, der in das gespeicherte Bild geschrieben wird.",
         "Text written into the saved picture.", "Texte écrit dans l'image enregistrée."),
        ("Background", "Dunkler Hintergrund hinter dem Text.", "Dark background behind the text.",
         "Fond sombre derrière le texte."),
        ("Font Small", "Kleine Schrift.", "Small text.", "Petit texte."),
        ("Font Normal", "Mittlere Schrift.", "Medium text.", "Texte moyen."),
        ("Font Large", "Große Schrift.", "Large text.", "Grand texte."),
        ("Position Bottom", "Text am unteren Rand.", "Text at the bottom edge.", "Texte en bas."),
        ("Position Top", "Text am oberen Rand.", "Text at the top edge.", "Texte en haut."),
        ("Reset", "Setzt Ausschnitt, Seitenverhältnis, Hilfslinien und Text zurück.",
         "Resets crop, aspect ratio, guide lines and caption.",
         "Réinitialise le recadrage, le format, les repères et la légende."),
        ("Speichern", "Speichert das Bild mit diesem Ausschnitt.", "Saves the picture with this crop.",
         "Enregistre l'image avec ce recadrage."),
        ("Abbrechen", "Schließt das Fenster, ohne zu speichern.", "Closes the window without saving.",
         "Ferme la fenêtre sans enregistrer."),
        ("Exposure Series Übernehmen", "Schneidet die Belichtungsreihe auf diesen Ausschnitt zu.",
         "Crops the exposure series to this crop.", "Recadre la série d'expositions."),
        ("Exposure Series Abbrechen", "Schließt das Fenster, ohne zuzuschneiden.",
         "Closes the window without cropping.", "Ferme la fenêtre sans recadrer."),
):
    C(W, "tooltip Crop Window " + _key, _de, _en, _fr)
for _key, _de, _en, _fr in (
        ("Free", "Frei", "Free", "Libre"),
        ("Free_AB_Fixed", "Bildformat", "Picture's own ratio", "Format de l'image"),
        ("Free_AB", "Frei A:B", "Free A:B", "Libre A:B"),
        ("Foto", "Fotoabzug", "Photo print", "Tirage photo"),
        ("Mittelformat_Kleinst", "Mittelformat 4,5 x 6", "Medium format 4.5 x 6", "Moyen format 4,5 x 6"),
        ("Mittelformat_Klassisch", "Mittelformat 6 x 6", "Medium format 6 x 6", "Moyen format 6 x 6"),
        ("Mittelformat_Rechteckig", "Mittelformat 6 x 7", "Medium format 6 x 7", "Moyen format 6 x 7"),
        ("Mittelformat_Gross", "Mittelformat 6 x 9", "Medium format 6 x 9", "Moyen format 6 x 9"),
        ("Pocket_Film", "Pocketfilm", "Pocket film", "Film pocket"),
        ("Instamatic_Filme", "Instamatic-Film", "Instamatic film", "Film Instamatic"),
        ("Kleinbild_Halbformate", "Kleinbild-Halbformat", "35 mm half frame", "Demi-format 24 x 18"),
        ("Minox_Filme", "Minox-Film", "Minox film", "Film Minox"),
        ("Portraet", "Porträt", "Portrait", "Portrait"),
        ("Din_A4", "DIN A4", "A4", "A4"),
        ("Din_B4", "DIN B4", "B4", "B4"),
        ("Din_C4", "DIN C4", "C4", "C4"),
        ("Din_D4", "DIN D4", "D4", "D4"),
        ("Goldener_Schnitt", "Goldener Schnitt", "Golden ratio", "Nombre d'or"),
        ("Postkarte", "Postkarte", "Postcard", "Carte postale"),
        ("Postkarte_Gross", "Postkarte groß", "Large postcard", "Grande carte postale"),
        ("Postkarte_US", "Postkarte USA", "US postcard", "Carte postale US"),
        ("Postkarte_US_Gross", "Postkarte USA groß", "Large US postcard", "Grande carte postale US"),
        ("Monitor", "Bildschirm", "Screen", "Écran"),
):
    C(A, "ItemDesc_Aspect_" + _key, _de, _en, _fr)
C(A, "(hoch)", "(hoch)", "(portrait)", "(portrait)")
