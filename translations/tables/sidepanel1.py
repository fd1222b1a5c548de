# -*- coding: utf-8 -*-
# Post-processing dock, side panels I: the column's panel titles, the optimiser panel with
# its kinds, looks, reset question and tooltips.

# ---- Panel titles ---------------------------------------------------------------------------
T("Lupe", "Magnifier", "Loupe")
T("Nevko Algorithmen", "Nevko algorithms", "Algorithmes Nevko")
T("Informations-Assistent", "Information assistant", "Assistant d'information")
T("intelligenter Farbraum (SCA)", "Smart colour space (SCA)", "Espace colorimétrique intelligent (SCA)")
T("Grauwandlung", "Greyscale conversion", "Conversion en niveaux de gris")
T("Filmtyp", "Film type", "Type de film")
T("Lichtwirkung", "Light effect", "Effet de lumière")
T("Struktur-Assistent", "Structure assistant", "Assistant de structure")
T("Optimierungs-Assistent", "Optimisation assistant", "Assistant d'optimisation")
T("Farbtonungen", "Colour toning", "Virages de couleur")
T("Filmkorn", "Film grain", "Grain de film")
T("lokale Anpassungen", "local adjustments", "réglages locaux")
T("Kratzer/Sensorverunreinigungen", "Scratches/sensor dust", "Rayures/poussières du capteur")
T("Web-Animationen", "Web animations", "Animations web")
T("VRML Export", "VRML export", "Export VRML")

# ---- Optimiser --------------------------------------------------------------------------------
K("tooltip Optimierungs-Assistent",
  "Automatische Korrekturen des ganzen Bildes vor den Filtern: Entrauschung, Tonwert, Klarheit, Dynamik und Schärfe. Jede Korrektur beginnt bei Ihrer gelernten Vorliebe.",
  "Automatic corrections of the whole picture before the filters: noise reduction, tonal value, clarity, dynamics and sharpness. Each correction starts at your learned preference.",
  "Corrections automatiques de l'image entière avant les filtres : réduction du bruit, valeur tonale, clarté, dynamique et netteté. Chaque correction part de votre préférence apprise.")
K("Tooltip OptimizerVarianten Browser Button",
  "Zeigt das Bild mit allen zwölf Optimierungstypen nebeneinander zur Auswahl.",
  "Shows the picture with all twelve optimisation types side by side to choose from.",
  "Affiche l'image avec les douze types d'optimisation côte à côte pour choisir.")
K("Tooltip OptimizeType Combobox", "Der Bildcharakter der Optimierung.",
  "The look of the optimisation.", "Le caractère de l'optimisation.")
K("Tooltip Optimizer Reset", "Löscht alle gelernten Trends des Optimierungs-Assistenten.",
  "Deletes all learned trends of the optimisation assistant.",
  "Efface toutes les tendances apprises de l'assistant d'optimisation.")
T("Alle aktivieren", "Switch all on", "Tout activer")
T("Alle abschalten", "Switch all off", "Tout désactiver")
K("tooltip Optimize Alle aktivieren", "Schaltet alle fünf Optimierungen ein.",
  "Switches all five optimisations on.", "Active les cinq optimisations.")
K("tooltip Optimize Alles abschalten", "Schaltet alle fünf Optimierungen ab.",
  "Switches all five optimisations off.", "Désactive les cinq optimisations.")
K("tooltip OptimizerOpacity Slider", "Stärke aller Optimierungen zusammen.",
  "Strength of all optimisations together.", "Intensité de toutes les optimisations ensemble.")
T("optimale Entrauschung", "optimal noise reduction", "réduction du bruit optimale")
T("optimaler Tonwert", "optimal tonal value", "valeur tonale optimale")
T("optimale Klarheit", "optimal clarity", "clarté optimale")
T("optimale Dynamik", "optimal dynamics", "dynamique optimale")
T("optimale Schärfe", "optimal sharpness", "netteté optimale")
T("schwächer", "weaker", "plus faible")
K("tooltip Entrauschen Optimal", "Entfernt das Bildrauschen so stark, wie das Bild es braucht.",
  "Removes the noise as strongly as the picture needs.", "Supprime le bruit autant que l'image le demande.")
K("tooltip Gamma Optimal", "Stellt Helligkeit und Tonwerte des Bildes automatisch ein.",
  "Sets the brightness and tonal values of the picture automatically.",
  "Règle automatiquement la luminosité et les valeurs tonales de l'image.")
K("tooltip Klarheit Optimal", "Hebt den Kontrast der Details automatisch an.",
  "Raises the contrast of the details automatically.", "Renforce automatiquement le contraste des détails.")
K("tooltip Farbdynamik Optimal", "Stellt die Farbsättigung automatisch ein.",
  "Sets the colour saturation automatically.", "Règle automatiquement la saturation des couleurs.")
K("tooltip Schärfen Optimal", "Schärft das Bild so stark, wie es das Bild braucht.",
  "Sharpens the picture as strongly as it needs.", "Accentue la netteté autant que l'image le demande.")
K("tooltip Entrauschen Slider", "Entrauschung schwächer oder stärker als automatisch ermittelt.",
  "Noise reduction weaker or stronger than found automatically.",
  "Réduction du bruit plus faible ou plus forte que la valeur automatique.")
K("tooltip Gamma Slider", "Tonwert dunkler oder heller als automatisch ermittelt.",
  "Tonal value darker or brighter than found automatically.",
  "Valeur tonale plus sombre ou plus claire que la valeur automatique.")
K("tooltip Klarheit Slider", "Klarheit schwächer oder stärker als automatisch ermittelt.",
  "Clarity weaker or stronger than found automatically.",
  "Clarté plus faible ou plus forte que la valeur automatique.")
K("tooltip Farbdynamik Slider", "Farbdynamik geringer oder höher als automatisch ermittelt.",
  "Colour dynamics lower or higher than found automatically.",
  "Dynamique des couleurs plus faible ou plus élevée que la valeur automatique.")
K("tooltip Schärfen Slider", "Schärfe geringer oder höher als automatisch ermittelt.",
  "Sharpness lower or higher than found automatically.",
  "Netteté plus faible ou plus élevée que la valeur automatique.")
for _de, _en, _fr in (("natürlich", "natural", "naturel"),
                      ("natürlich kühl", "natural cool", "naturel froid"),
                      ("natürlich warm", "natural warm", "naturel chaud"),
                      ("weich", "soft", "doux"), ("fein", "fine", "fin"),
                      ("brillant", "brilliant", "brillant"), ("intensiv", "intense", "intense"),
                      ("gedeckte Farben", "muted colours", "couleurs sourdes"),
                      ("Farbenfroh", "colourful", "coloré"), ("High Key", "high key", "high key"),
                      ("Low Key", "low key", "low key"),
                      ("Low Key Farbenfroh", "low key colourful", "low key coloré")):
    T("Optimierungstyp: " + _de, "Optimisation type: " + _en, "Type d'optimisation : " + _fr)
T("Alle Trends löschen?", "Delete all trends?", "Supprimer toutes les tendances ?")
T("Sollen alle Trends gelöscht werden?", "Should all trends be deleted?",
  "Faut-il supprimer toutes les tendances ?")
T("Optimierungen einschalten?", "Switch optimisations on?", "Activer les optimisations ?")
T("Für einen guten Vergleich der Voreinstellungen des Optimierungs-Assistenten sollten die "
  "Tonwert- sowie die Klarheitsoptimierung aktiv sein. Wollen Sie diese Optimierungen aktivieren?",
  "For a good comparison of the optimisation assistant's presets, the tonal value and the clarity "
  "optimisations should be on. Do you want to switch these optimisations on?",
  "Pour bien comparer les préréglages de l'assistant d'optimisation, les optimisations de la valeur "
  "tonale et de la clarté devraient être actives. Voulez-vous activer ces optimisations ?")

# ---- Fusion mirrors -----------------------------------------------------------------------------
K("tooltip Nevko Algorithmen",
  "Das Fusionsverfahren, hier direkt änderbar: die Fusion und danach die Nachbearbeitung werden neu berechnet.",
  "The fusion method, changeable right here: the fusion and then the post-processing are calculated again.",
  "La méthode de fusion, modifiable ici même : la fusion puis le post-traitement sont recalculés.")
K("Tooltip HDR64 Fusion Metric Browser Button",
  "Zeigt das Bild mit allen Fusionsmetriken nebeneinander zur Auswahl.",
  "Shows the picture with every fusion metric side by side to choose from.",
  "Affiche l'image avec toutes les métriques de fusion côte à côte pour choisir.")
K("Tooltip Focus-Algorithmen Browser Button",
  "Zeigt das Bild mit allen Fusionsverfahren nebeneinander zur Auswahl.",
  "Shows the picture with every fusion method side by side to choose from.",
  "Affiche l'image avec toutes les méthodes de fusion côte à côte pour choisir.")
K("Tooltip Algorithm ComboBox", "Das Fusionsverfahren des Bildes.", "The picture's fusion method.",
  "La méthode de fusion de l'image.")
K("Tooltip Fusion Profile Browser Button",
  "Zeigt das Bild mit allen gespeicherten Fusionsprofilen nebeneinander zur Auswahl.",
  "Shows the picture with every stored fusion profile side by side to choose from.",
  "Affiche l'image avec tous les profils de fusion enregistrés côte à côte pour choisir.")
T("Algorithmus", "Algorithm", "Algorithme")
T("Keine Profile vorhanden", "No profiles", "Aucun profil")
T("Es sind keine Profile für die Anzeige vorhanden.", "There are no profiles to show.",
  "Il n'y a aucun profil à afficher.")

# ---- Optimiser groove and opacity labels --------------------------------------------------
C("HDRPostProcessingDockWidget", "Deckkraft", "Deckkraft", "Opacity", "Opacité")
C("HDRPostProcessingDockWidget", "stärker", "stärker", "stronger", "plus fort")
