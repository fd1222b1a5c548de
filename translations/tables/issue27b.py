# -*- coding: utf-8 -*-
# Main window: the preset tile the calculation slots render (reset and save buttons).

T("Zurücksetzen", "Reset", "Réinitialiser")
T("Einstellungen speichern", "Save settings", "Enregistrer les réglages")
