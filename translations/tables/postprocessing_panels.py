# -*- coding: utf-8 -*-
# Post-processing dock, side panels II: film type, colour toning, film grain, grey
# conversion, structure assistant, tone-mapping light modes and smart colour space.

# ---- Film type ------------------------------------------------------------------------------
K("Tooltip FilmType Browser Button", "Zeigt das Bild mit jedem Filmtyp nebeneinander zur Auswahl.",
  "Shows the picture with every film type side by side to choose from.",
  "Affiche l'image avec chaque type de film côte à côte pour choisir.")
K("Tooltip Filmtyp ResetButton", "Kein Filmtyp: setzt die Auswahl zurück.",
  "No film type: resets the choice.", "Aucun type de film : réinitialise le choix.")
K("Tooltip Filmtyp", "Der Filmtyp, dessen Charakter das Bild erhält.",
  "The film type whose character the picture takes on.", "Le type de film dont l'image prend le caractère.")
K("Tooltip Filmtyp PreButton", "Eingedrückt: der Filmtyp wirkt vor den Filtern, sonst danach.",
  "Pressed: the film type acts before the filters, otherwise after them.",
  "Enfoncé : le type de film agit avant les filtres, sinon après.")
K("Tooltip Filmtyp PostButton", "Eingedrückt: der Filmtyp wirkt nach den Filtern.",
  "Pressed: the film type acts after the filters.", "Enfoncé : le type de film agit après les filtres.")
K("tooltip Filmtype Intensity Slider", "Wie stark der Filmtyp wirkt.", "How strongly the film type acts.",
  "Intensité de l'effet du type de film.")
K("tooltip Filmtype Graining Slider", "Die Körnung des Filmtyps.", "The graininess of the film type.",
  "Le grain du type de film.")
T("Körnung", "Graininess", "Grain")

# ---- Colour toning ----------------------------------------------------------------------------
K("tooltip Farbtonungen Groupbox", "Tönt das fertige Bild mit einer Farbe und ihrer Gegenfarbe.",
  "Tones the finished picture with a colour and its complementary colour.",
  "Vire l'image finie avec une couleur et sa couleur complémentaire.")
K("Tooltip ColorTones Reset", "Schaltet die Farbtonung ab.", "Switches the colour toning off.",
  "Désactive le virage de couleur.")
K("Tooltip Colortones 1", "Tonung des ganzen Tonwertbereichs.", "Toning of the whole tonal range.",
  "Virage de toute la plage tonale.")
K("Tooltip Colortones 2", "Tonung der Schatten.", "Toning of the shadows.", "Virage des ombres.")
K("Tooltip Colortones 3", "Tonung der Lichter.", "Toning of the highlights.", "Virage des hautes lumières.")
K("Tooltip Colortones 4", "Tonung der Mitteltöne.", "Toning of the mid-tones.", "Virage des tons moyens.")
K("Tooltip Colortones 5", "Zweifarbige Tonung: Gegenfarbe in den Schatten, Farbe in den Lichtern.",
  "Split toning: the complementary colour in the shadows, the colour in the highlights.",
  "Virage partiel : la couleur complémentaire dans les ombres, la couleur dans les hautes lumières.")
K("Tooltip Colortones 6", "Zweifarbige Tonung mit steilem Übergang.", "Split toning with a steep transition.",
  "Virage partiel avec une transition abrupte.")
K("Tooltip Colortones 7", "Zweifarbige Tonung mit gleichmäßigem Übergang.", "Split toning with an even transition.",
  "Virage partiel avec une transition régulière.")
K("Tooltip Colortones 8", "Gegenfarbe an beiden Enden, Farbe in den Mitteltönen.",
  "The complementary colour at both ends, the colour in the mid-tones.",
  "La couleur complémentaire aux deux extrémités, la couleur dans les tons moyens.")
K("tooltip ColorTones Angle Slider", "Der Farbton der Tonung.", "The hue of the toning.", "La teinte du virage.")
K("tooltip ColorTones Saturation Slider", "Die Sättigung der Tonungsfarben.", "The saturation of the toning colours.",
  "La saturation des couleurs du virage.")
K("tooltip ColorTones Deckkraft Slider", "Wie stark die Tonung wirkt.", "How strongly the toning acts.",
  "Intensité du virage.")

# ---- Film grain ---------------------------------------------------------------------------------
K("tooltip Natural Grain Engine", "Legt natürliches oder fraktales Filmkorn über das fertige Bild.",
  "Lays natural or fractal film grain over the finished picture.",
  "Ajoute un grain de film naturel ou fractal sur l'image finie.")
T("Natürliches Filmkorn", "Natural film grain", "Grain de film naturel")
T("Fraktales Filmkorn", "Fractal film grain", "Grain de film fractal")
K("Tooltip AnalogGrain Reset", "Setzt das natürliche Filmkorn zurück.", "Resets the natural film grain.",
  "Réinitialise le grain de film naturel.")
K("Tooltip AnalogGrain", "Schaltet das natürliche Filmkorn ein oder aus.", "Switches the natural film grain on or off.",
  "Active ou désactive le grain de film naturel.")
K("Tooltip AnalogGrain Random", "Wählt ein anderes Muster desselben Korns.", "Picks another pattern of the same grain.",
  "Choisit un autre motif du même grain.")
K("Tooltip AnalogGrain Formbutton", "Die Form des Korns.", "The shape of the grain.", "La forme du grain.")
K("Tooltip AnalogGrain maskbutton vollständig", "Korn im ganzen Bild.", "Grain in the whole picture.",
  "Grain dans toute l'image.")
K("Tooltip AnalogGrain maskbutton lichter", "Korn nur in den Lichtern.", "Grain in the highlights only.",
  "Grain uniquement dans les hautes lumières.")
K("Tooltip AnalogGrain maskbutton schatten", "Korn nur in den Schatten.", "Grain in the shadows only.",
  "Grain uniquement dans les ombres.")
K("Tooltip AnalogGrain maskbutton lichter+schatten", "Korn in Lichtern und Schatten.",
  "Grain in the highlights and shadows.", "Grain dans les hautes lumières et les ombres.")
K("tooltip AnalogGrain Iso Slider", "Die Stärke des Korns wie eine Filmempfindlichkeit.",
  "The strength of the grain, like a film speed.", "L'intensité du grain, comme une sensibilité de film.")
K("tooltip AnalogGrain Size Slider", "Die Größe der Körner.", "The size of the grains.", "La taille des grains.")
K("Tooltip FraktalGrain Reset", "Setzt das fraktale Filmkorn zurück.", "Resets the fractal film grain.",
  "Réinitialise le grain de film fractal.")
K("Tooltip FraktalGrain", "Schaltet das fraktale Filmkorn ein oder aus.", "Switches the fractal film grain on or off.",
  "Active ou désactive le grain de film fractal.")
K("tooltip FraktalGrain Iso Slider", "Die Stärke des fraktalen Korns.", "The strength of the fractal grain.",
  "L'intensité du grain fractal.")
K("tooltip FraktalGrain Iteration Slider", "Wie viele Ebenen das fraktale Korn bilden.",
  "How many scales form the fractal grain.", "Nombre d'échelles qui forment le grain fractal.")
T("ISO", "ISO", "ISO")
T("Größe", "Size", "Taille")

# ---- Grey conversion ----------------------------------------------------------------------------
K("Tooltip Farbfilter Reset", "Kein Farbfilter.", "No colour filter.", "Aucun filtre coloré.")
K("Tooltip Farbfilter weiss", "Ohne Farbfilter.", "Without a colour filter.", "Sans filtre coloré.")
K("Tooltip Farbfilter rot", "Rotfilter.", "Red filter.", "Filtre rouge.")
K("Tooltip Farbfilter orange", "Orangefilter.", "Orange filter.", "Filtre orange.")
K("Tooltip Farbfilter gelb", "Gelbfilter.", "Yellow filter.", "Filtre jaune.")
K("Tooltip Farbfilter grun", "Grünfilter.", "Green filter.", "Filtre vert.")
K("Tooltip Farbfilter cyan", "Cyanfilter.", "Cyan filter.", "Filtre cyan.")
K("Tooltip Farbfilter blau", "Blaufilter.", "Blue filter.", "Filtre bleu.")
K("Tooltip Farbfilter violett", "Violettfilter.", "Violet filter.", "Filtre violet.")
K("tooltip Greyscale Farbton Slider", "Der Farbton des Filters.", "The hue of the filter.", "La teinte du filtre.")
K("tooltip Greyscale Intensity Slider", "Die Stärke des Filters.", "The strength of the filter.",
  "L'intensité du filtre.")

# ---- Structure assistant -------------------------------------------------------------------------
K("tooltip Struktur-Assistent", "Beschreibt das Bild durch einen Motivtyp und seine Bildklassen.",
  "Describes the picture by a scene type and its image classes.",
  "Décrit l'image par un type de scène et ses classes d'image.")
K("tooltip Struktur anzeigen", "Zeigt die erkannten Bildklassen an.", "Shows the detected image classes.",
  "Affiche les classes d'image détectées.")
K("tooltip Struktur Typ Zero", "Alle Klassen auf 0 %.", "All classes to 0 %.", "Toutes les classes à 0 %.")
K("tooltip Struktur Typ Full", "Alle Klassen auf 100 %.", "All classes to 100 %.", "Toutes les classes à 100 %.")
K("tooltip Struktur Slider", "Der Anteil dieser Bildklasse.", "The amount of this image class.",
  "La part de cette classe d'image.")
K("tooltip Struktur Glättung Slider", "Wie weich die Klassen ineinander übergehen.",
  "How softly the classes blend into each other.", "Douceur de la transition entre les classes.")
K("tooltip Struktur Typ keiner", "Kein Motivtyp.", "No scene type.", "Aucun type de scène.")
K("tooltip Struktur Typ Landschaft", "Landschaft.", "Landscape.", "Paysage.")
K("tooltip Struktur Typ Altstadt", "Altstadt.", "Old town.", "Vieille ville.")
K("tooltip Struktur Typ Strand", "Strand.", "Beach.", "Plage.")
K("tooltip Struktur Typ Blumen", "Blumen.", "Flowers.", "Fleurs.")
K("tooltip Struktur Typ Wald", "Wald.", "Forest.", "Forêt.")
K("tooltip Struktur Typ Wüste", "Wüste.", "Desert.", "Désert.")
K("tooltip Struktur Typ Schneeberge", "Schneebedeckte Berge.", "Snowy mountains.", "Montagnes enneigées.")
K("tooltip Struktur Typ Schärfe", "Schärfe.", "Sharpness.", "Netteté.")
K("tooltip Struktur Typ Helligkeit", "Helligkeit.", "Brightness.", "Luminosité.")
K("tooltip Struktur Typ Farbe", "Farbe.", "Colour.", "Couleur.")
T("leer", "empty", "vide")
T("organisch", "organic", "organique")
T("blauer Himmel", "blue sky", "ciel bleu")
T("Wolken/Nebel", "clouds/fog", "nuages/brouillard")
T("andere", "other", "autre")
T("Himmel", "sky", "ciel")
T("Holz/Steine", "wood/stones", "bois/pierres")
T("Beton/Wolken", "concrete/clouds", "béton/nuages")
T("Sand", "sand", "sable")
T("Wasser/Himmel", "water/sky", "eau/ciel")
T("Wolken/Gischt", "clouds/spray", "nuages/embruns")
T("Blüten", "blossoms", "fleurs")
T("grünes Laub", "green leaves", "feuillage vert")
T("Herbstlaub", "autumn leaves", "feuillage d'automne")
T("Himmel/Wolken", "sky/clouds", "ciel/nuages")
T("Sand/Steine", "sand/stones", "sable/pierres")
T("Schnee/Wolken", "snow/clouds", "neige/nuages")
T("hohe Schärfe", "high sharpness", "netteté élevée")
T("mittlere Schärfe", "medium sharpness", "netteté moyenne")
T("geringe Schärfe", "low sharpness", "netteté faible")
T("Lichter", "highlights", "hautes lumières")
T("Mitteltöne", "mid-tones", "tons moyens")
T("Schatten", "shadows", "ombres")
T("kräftige Farbe", "strong colour", "couleur vive")
T("normale Farbe", "normal colour", "couleur normale")
T("gringe Farbe", "weak colour", "couleur faible")

# ---- Light modes ------------------------------------------------------------------------------------
K("tooltip Lichtwirkung im Tonemapping", "Wie oft das Tonemapping wirkt und wie es Details schützt.",
  "How often the tone mapping acts and how it protects details.",
  "Combien de fois le mappage tonal agit et comment il protège les détails.")
T("Tageslicht", "Daylight", "Lumière du jour")
T("Dämmerung", "Dusk", "Crépuscule")
T("Nacht", "Night", "Nuit")
K("tooltip Lichtwirkung Tageslicht", "Tonemapping einmal.", "Tone mapping once.", "Mappage tonal une fois.")
K("tooltip Lichtwirkung Dämmerung", "Tonemapping mit einem weiteren Durchgang.", "Tone mapping with one more pass.",
  "Mappage tonal avec une passe de plus.")
K("tooltip Lichtwirkung Nacht", "Tonemapping mit zwei weiteren Durchgängen.", "Tone mapping with two more passes.",
  "Mappage tonal avec deux passes de plus.")
T("Detailschutz", "Detail protection", "Protection des détails")
K("tooltip TM Detailschutz Slider", "Wie stark das Tonemapping Kanten und Details schützt.",
  "How strongly the tone mapping protects edges and details.",
  "Intensité de la protection des contours et des détails par le mappage tonal.")

# ---- Smart colour space --------------------------------------------------------------------------------
K("tooltip intelligenter Farbraum (SCA) Groupbox", "Wie Rot, Grün und Blau in die Helligkeit eingehen.",
  "How red, green and blue make up the brightness.", "Comment le rouge, le vert et le bleu forment la luminosité.")
K("Tooltip SCA ComboBox", "Gewichtung der Farben für die Helligkeit: fest, aus dem Bild oder je Bildpunkt.",
  "Weighting of the colours for the brightness: fixed, from the picture or per pixel.",
  "Pondération des couleurs pour la luminosité : fixe, d'après l'image ou par pixel.")
K("tooltip SCA anzeigen an/aus", "Zeigt die Farbgewichtung an oder blendet sie aus.",
  "Shows or hides the colour weighting.", "Affiche ou masque la pondération des couleurs.")
T("inaktiv", "inactive", "inactif")
T("Bildmittelwert", "Picture mean", "Moyenne de l'image")
T("Supersampling", "Supersampling", "Suréchantillonnage")
T("Supersampling Konturenschutz", "Supersampling with edge protection", "Suréchantillonnage avec protection des contours")

# ---- Slider captions shared by the panels ----------------------------------------------------------
T("Farbton", "Hue", "Teinte")
T("Sättigung", "Saturation", "Saturation")
T("Glättung", "Smoothing", "Lissage")
