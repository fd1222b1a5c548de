# -*- coding: utf-8 -*-
# Main-window workflow: the history of results, source geometry, weight painting and the
# weight-painting tool bar.
C("ProgressWindowTitle", "Verlauf aktualisieren", "Verlauf aktualisieren", "Updating history",
  "Mise à jour de l'historique")
C("ProgressWindowTitle", "Bilddaten werden gedreht", "Bilddaten werden gedreht", "Rotating image data",
  "Rotation des données d'image")
C("ProgressWindowTitle", "Bilddaten werden gespiegelt", "Bilddaten werden gespiegelt", "Mirroring image data",
  "Retournement des données d'image")
C("ProgressWindowTitle", "Bilddaten werden zugeschnitten", "Bilddaten werden zugeschnitten",
  "Cropping image data", "Recadrage des données d'image")
C("HDRMainWindow", "Nicht genug Arbeitsspeicher für diese Änderung der Bilddaten. Die Bilddaten bleiben unverändert.",
  "Nicht genug Arbeitsspeicher für diese Änderung der Bilddaten. Die Bilddaten bleiben unverändert.",
  "Not enough memory for this change of the image data. The image data stay unchanged.",
  "Mémoire insuffisante pour cette modification des données d'image. Les données d'image restent inchangées.")
# Weight-map painting.
K("paintColorRedAct", "Gewichtung der roten Belichtung malen", "Paint the weight of the red exposure",
  "Peindre la pondération de l'exposition rouge")
K("paintColorGreenAct", "Gewichtung der grünen Belichtung malen", "Paint the weight of the green exposure",
  "Peindre la pondération de l'exposition verte")
K("paintColorBlueAct", "Gewichtung der blauen Belichtung malen", "Paint the weight of the blue exposure",
  "Peindre la pondération de l'exposition bleue")
K("paintBrushAct", "Pinsel: Gewichtung erhöhen", "Brush: raise the weight", "Pinceau : augmenter la pondération")
K("paintSoftenAct", "Weichzeichner: Gewichtung glätten", "Soften: smooth the weight",
  "Adoucir : lisser la pondération")
K("paintFlatAct", "Neutralisieren: gemalte Gewichtung entfernen", "Flatten: remove the painted weight",
  "Neutraliser : retirer la pondération peinte")
K("paintStampAct", "Stempel: die anderen Belichtungen zugleich absenken",
  "Stamp: lower the other exposures at the same time",
  "Tampon : abaisser en même temps les autres expositions")
K("paintEraseAct", "Radierer: Gewichtung verringern", "Eraser: lower the weight", "Gomme : diminuer la pondération")
K("paintFullEraseAct", "Alle gemalten Gewichtungen löschen", "Delete all painted weights",
  "Supprimer toutes les pondérations peintes")
K("paintSizeSmallAct", "Pinsel klein", "Small brush", "Petit pinceau")
K("paintSizeSmallMediumAct", "Pinsel klein bis mittel", "Small to medium brush", "Pinceau petit à moyen")
K("paintSizeMediumAct", "Pinsel mittel", "Medium brush", "Pinceau moyen")
K("paintSizeMediumLargeAct", "Pinsel mittel bis groß", "Medium to large brush", "Pinceau moyen à grand")
K("paintSizeLargeAct", "Pinsel groß", "Large brush", "Grand pinceau")
K("paintFullDeGhostAct", "Gewichtungen durch automatische Geisterbildkorrektur ersetzen",
  "Replace the weights by automatic ghost removal",
  "Remplacer les pondérations par la correction automatique des images fantômes")
K("painter Panorama Mode", "Panorama-Modus des Painters", "Painter panorama mode", "Mode panorama du peintre")
T("Weightmaps löschen", "Delete weight maps", "Supprimer les cartes de pondération")
T("Sollen die aktuellen Gewichte wirklich gelöscht werden?", "Do you really want to delete the current weights?",
  "Voulez-vous vraiment supprimer les pondérations actuelles ?")
T("automatische Geisterbildkorrektur", "automatic ghost removal", "correction automatique des images fantômes")
T("Sollen die aktuellen Gewichte wirklich gelöscht und durch eine automatische Geisterbildkorrektur ersetzt werden?",
  "Do you really want to delete the current weights and replace them by an automatic ghost removal?",
  "Voulez-vous vraiment supprimer les pondérations actuelles et les remplacer par une correction automatique "
  "des images fantômes ?")
T("Nicht genug Arbeitsspeicher für einen Teil des Pinselstrichs. Die Gewichtung wurde dort nicht verändert.",
  "Not enough memory for part of the brush stroke. The weight was not changed there.",
  "Mémoire insuffisante pour une partie du coup de pinceau. La pondération n'y a pas été modifiée.")

# ---- Weight painting (tool bar) ---------------------------------------------------------------
T("Gewichtung Rot malen", "Paint red weight", "Peindre le poids rouge")
T("Gewichtung Grün malen", "Paint green weight", "Peindre le poids vert")
T("Gewichtung Blau malen", "Paint blue weight", "Peindre le poids bleu")
T("Pinsel", "Brush", "Pinceau")
T("Stempel", "Stamp", "Tampon")
T("Weichzeichner", "Soften", "Adoucir")
T("Glätten", "Flatten", "Aplanir")
T("Radiergummi", "Eraser", "Gomme")
T("Pinsel verkleinern", "Smaller brush", "Pinceau plus petit")
T("Pinsel vergrößern", "Larger brush", "Pinceau plus grand")
T("Alle Gewichtungen löschen", "Clear all weights", "Effacer tous les poids")
