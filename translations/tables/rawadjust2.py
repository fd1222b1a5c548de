# -*- coding: utf-8 -*-
# RAW adjustment window: the value panel's group reset (question and button tooltip).

T("Bereich zurücksetzen", "Reset section", "Réinitialiser la section")
T("Sollen die Einstellungen von diesem Bereich auf Standardwerte zurückgesetzt werden?",
  "Reset the settings of this section to their default values?",
  "Réinitialiser les réglages de cette section à leurs valeurs par défaut ?")
K("tooltip Raw Adjust Window Group Defaults",
  "Setzt alle Werte dieses Bereichs auf ihre Standardwerte zurück.",
  "Resets every value of this section to its default.",
  "Rétablit toutes les valeurs de cette section à leur valeur par défaut.")
