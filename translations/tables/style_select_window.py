# -*- coding: utf-8 -*-
# The interface colour window.

T("Stil anpassen", "Adjust style", "Adapter le style")
T("helles Design", "light design", "design clair")
T("rundes Design", "rounded design", "design arrondi")
T("Verwerfen", "Discard", "Rejeter")
K("Tooltip ColorSelectLabel",
  "Klicken oder ziehen Sie im Farbfeld, um die Farbe der Oberfläche zu wählen.",
  "Click or drag in the colour field to choose the colour of the interface.",
  "Cliquez ou faites glisser dans le champ de couleur pour choisir la couleur de l'interface.")
K("Tooltip ColorLabel",
  "Die gewählte Farbe der Oberfläche.",
  "The chosen colour of the interface.",
  "La couleur choisie pour l'interface.")
K("Tooltip helles Design",
  "Zeigt das Farbfeld in hellen Farben für eine helle Oberfläche.",
  "Shows the colour field in light colours for a light interface.",
  "Affiche le champ de couleur en tons clairs pour une interface claire.")
K("Tooltip rundes Design",
  "Zeichnet Schaltflächen und Rahmen der Oberfläche mit abgerundeten Ecken.",
  "Draws the interface's buttons and frames with rounded corners.",
  "Dessine les boutons et les cadres de l'interface avec des coins arrondis.")
K("tooltip Übernehmen",
  "Übernimmt die gewählte Farbe und das Design für die Oberfläche.",
  "Applies the chosen colour and design to the interface.",
  "Applique la couleur et le design choisis à l'interface.")
K("tooltip Verwerfen",
  "Schließt das Fenster, ohne etwas zu ändern.",
  "Closes the window without changing anything.",
  "Ferme la fenêtre sans rien modifier.")

# The window's title.
T("Interface Stil anpassen", "Adjust interface style", "Adapter le style de l'interface")
