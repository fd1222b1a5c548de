# -*- coding: utf-8 -*-
# Reading image files (context "IExposure"): files that cannot hold their picture or end
# inside it, decodes that run out of memory or that the decoder's confinement ends, and a
# post-processing preset's work picture without memory.

T("Datei unvollständig oder beschädigt (%1): %2", "File incomplete or damaged (%1): %2",
  "Fichier incomplet ou endommagé (%1) : %2")
T("Nicht genug Arbeitsspeicher zum Lesen des Bildes (%1): %2", "Not enough memory to read the picture (%1): %2",
  "Mémoire insuffisante pour lire l'image (%1) : %2")

# Post-processing preset: the message when the work picture finds no memory.
T("Kritischer Fehler", "Critical error", "Erreur critique")

# The image decoder's confinement: the reason given for a decoder that its system-call
# filter ended (context "IExposure", as the decoder's other reasons).
T("Decoder wegen eines unerlaubten Systemaufrufs beendet", "Decoder ended for a forbidden system call",
  "Décodeur arrêté pour un appel système interdit")
