# -*- coding: utf-8 -*-
# Post-processing preset: the message when the work picture finds no memory.
T("Kritischer Fehler", "Critical error", "Erreur critique")
