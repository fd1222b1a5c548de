# -*- coding: utf-8 -*-
# The batch run's progress messages and the resort pass's closing line.
for _context, _source, _en, _fr in (
        ("HDRBatchWindow", "Zu wenig Arbeitsspeicher", "Not enough memory", "Mémoire insuffisante"),
        ("HDRBatchWindow", "Speichere", "Saving", "Enregistrement de"),
        ("HDRBatchWindow", "Umsortieren abgeschlossen: %1 Dateien kopiert, %2 übersprungen",
         "Resorting finished: %1 files copied, %2 skipped",
         "Tri terminé : %1 fichiers copiés, %2 ignorés"),
        ("HDRBatchExposureWidget", "Focus Berechnung", "Focus calculation", "Calcul de la mise au point"),
        ("HDRBatchExposureWidget", "Post Processing", "Post-processing", "Post-traitement"),
        ("HDRBatchExposureWidget", "Belichtungsreihe konnte nicht geladen werden.",
         "The exposure series could not be loaded.", "La série d'expositions n'a pas pu être chargée."),
):
    C(_context, _source, _source, _en, _fr)
