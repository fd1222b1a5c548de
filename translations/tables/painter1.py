# -*- coding: utf-8 -*-
# Selective painter masks written as pictures.

T("Nicht genug RAM zum Speichern verfügbar.",
  "Not enough memory available for saving.",
  "Mémoire insuffisante pour l'enregistrement.")
