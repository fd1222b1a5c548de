# -*- coding: utf-8 -*-
# Image files that cannot hold their picture or end inside it, and decodes that run out of
# memory (context "IExposure").

T("Datei unvollständig oder beschädigt (%1): %2", "File incomplete or damaged (%1): %2",
  "Fichier incomplet ou endommagé (%1) : %2")
T("Nicht genug Arbeitsspeicher zum Lesen des Bildes (%1): %2", "Not enough memory to read the picture (%1): %2",
  "Mémoire insuffisante pour lire l'image (%1) : %2")
