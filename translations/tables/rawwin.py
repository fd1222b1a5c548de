# -*- coding: utf-8 -*-
# RAW adjustment window: the question of the reset to the default values.

T("Sollen alle Einstellungen auf Standardwerte zurückgesetzt werden?",
  "Reset all settings to their default values?",
  "Réinitialiser tous les réglages à leurs valeurs par défaut ?")
