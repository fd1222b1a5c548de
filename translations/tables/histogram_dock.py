# -*- coding: utf-8 -*-
# Histogram dock.

T("Luminanz", "Luminance", "Luminance")
C("HDRHistogramDockWidget", "R", "R", "R", "R")
C("HDRHistogramDockWidget", "G", "G", "G", "V")
C("HDRHistogramDockWidget", "B", "B", "B", "B")
T("kumulativ", "cumulative", "cumulatif")
K("tooltip Histogramm Luminanz", "Zeigt die Verteilung der Helligkeit",
  "Shows the distribution of the brightness", "Affiche la répartition de la luminosité")
K("tooltip Histogramm Rotanteil", "Zeigt die Verteilung des Rotanteils",
  "Shows the distribution of the red channel", "Affiche la répartition du canal rouge")
K("tooltip Histogramm Grünanteil", "Zeigt die Verteilung des Grünanteils",
  "Shows the distribution of the green channel", "Affiche la répartition du canal vert")
K("tooltip Histogramm Blauanteil", "Zeigt die Verteilung des Blauanteils",
  "Shows the distribution of the blue channel", "Affiche la répartition du canal bleu")
K("tooltip Histogramm kumulativ", "Zeigt die Kurven aufsummiert von dunkel nach hell",
  "Shows the curves summed up from dark to light", "Affiche les courbes cumulées du sombre au clair")
