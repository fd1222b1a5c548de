# -*- coding: utf-8 -*-
# RAW adjustment of the series: the line after a cancelled development.

C("ProgressWindowTitle", "RAW-Entwicklung abgebrochen: %1 von %2 Bildern entwickelt",
  "RAW-Entwicklung abgebrochen: %1 von %2 Bildern entwickelt",
  "RAW development cancelled: %1 of %2 pictures developed",
  "Développement RAW annulé : %1 images sur %2 développées")
