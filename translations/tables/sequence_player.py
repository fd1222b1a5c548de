# -*- coding: utf-8 -*-
# The sequence player window: its sliders, end captions and the tooltips of its buttons.

T("Geschwindigkeit", "Speed", "Vitesse")
T("Gewichtung", "Weighting", "Pondération")
T("-", "-", "-")
T("+", "+", "+")

K("tooltip Sequence Player Window Mode PingPong",
  "Hin und zurück: bis zum letzten Bild, dann rückwärts zum ersten",
  "Back and forth: to the last image, then backwards to the first",
  "Aller-retour : jusqu'à la dernière image, puis en arrière jusqu'à la première")
K("tooltip Sequence Player Window Mode Forward",
  "Vorwärts: nach dem letzten Bild wieder beim ersten beginnen",
  "Forward: start again at the first image after the last",
  "En avant : recommencer à la première image après la dernière")
K("tooltip Sequence Player Window Mode Backward",
  "Rückwärts: nach dem ersten Bild wieder beim letzten beginnen",
  "Backward: start again at the last image after the first",
  "En arrière : recommencer à la dernière image après la première")
K("tooltip Sequence Player Window Play Pause", "Abspielen oder anhalten", "Play or pause",
  "Lire ou mettre en pause")
K("tooltip Sequence Player Window Speed", "Wie viele Bilder pro Sekunde gezeigt werden",
  "How many images are shown per second", "Nombre d'images affichées par seconde")
K("tooltip Sequence Player Window Enable Image Blend",
  "Benachbarte Bilder ineinander überblenden statt hart umzuschalten",
  "Cross-fade neighbouring images instead of switching between them",
  "Fondre les images voisines au lieu de passer de l'une à l'autre")
K("tooltip Sequence Player Window Weight Blend",
  "Wie stark die Gewichtungskarten der Bilder das Bild abdunkeln",
  "How strongly the images' weight maps shade the picture",
  "Intensité avec laquelle les cartes de pondération des images assombrissent l'image")
K("tooltip Sequence Player Window Defaults", "Standardwerte wiederherstellen (die Position bleibt)",
  "Restore the defaults (the position stays)", "Rétablir les valeurs par défaut (la position est conservée)")
K("tooltip Sequence Player Window Close", "Den Bildsequenz-Player schließen", "Close the sequence player",
  "Fermer le lecteur de séquence")

# The window's title.
T("Sequence Player", "Sequence player", "Lecteur de séquence")
