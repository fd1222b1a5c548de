# -*- coding: utf-8 -*-
# EXIF dock: the map service that opens is OpenStreetMap.

K("GPS auf Google Maps öffnen", "GPS-Position in OpenStreetMap öffnen", "Open GPS position in OpenStreetMap",
  "Ouvrir la position GPS dans OpenStreetMap")
K("tooltip GPS auf Google Maps öffnen",
  "Öffnet die Karte von OpenStreetMap im Webbrowser an dem Ort, an dem das Masterbild aufgenommen wurde",
  "Opens the OpenStreetMap map in the web browser at the place where the master image was taken",
  "Ouvre la carte OpenStreetMap dans le navigateur à l'endroit où l'image maîtresse a été prise")
