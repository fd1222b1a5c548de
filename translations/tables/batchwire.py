# -*- coding: utf-8 -*-
# The batch window's run and resort pass: the stop button, the marks and status lines of a
# run, and the refusal while one goes.
for _source, _de, _en, _fr in (
        ("Stopp", "Stopp", "Stop", "Arrêter"),
        ("Wird abgebrochen", "Wird abgebrochen", "Cancelling", "Annulation en cours"),
        ("wird berechnet...", "wird berechnet...", "calculating...", "calcul en cours..."),
        ("Progress Stapelverarbeitung starten", "Stapelverarbeitung wird gestartet",
         "Starting the batch", "Démarrage du traitement par lots"),
        ("Dateien werden umsortiert...", "Dateien werden umsortiert...", "Re-sorting files...",
         "Tri des fichiers en cours..."),
        ("Die Stapelverarbeitung läuft noch. Bitte zuerst stoppen.",
         "Die Stapelverarbeitung läuft noch. Bitte zuerst stoppen.",
         "The batch is still running. Please stop it first.",
         "Le traitement par lots est encore en cours. Veuillez d'abord l'arrêter."),
):
    C("HDRBatchWindow", _source, _de, _en, _fr)
