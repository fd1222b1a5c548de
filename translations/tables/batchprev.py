# -*- coding: utf-8 -*-
# Batch window: the status lines of the preview pass.
for _source, _en, _fr in (
        ("Previews der gefundenen Bildsequenzen werden erzeugt...",
         "Creating previews of the image sequences found...",
         "Création des aperçus des séquences d'images trouvées..."),
        ("Bildsequenzen anpassen oder Berechnung starten",
         "Adjust the image sequences or start the calculation",
         "Ajustez les séquences d'images ou lancez le calcul"),
        ("Bildersuche abgeschlossen", "Image search finished", "Recherche d'images terminée"),
):
    C("HDRBatchWindow", _source, _source, _en, _fr)
