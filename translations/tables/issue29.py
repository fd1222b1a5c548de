# -*- coding: utf-8 -*-
# Main-window workflow III: the history of results, source geometry and weight painting.
C("ProgressWindowTitle", "Verlauf aktualisieren", "Verlauf aktualisieren", "Updating history",
  "Mise à jour de l'historique")
