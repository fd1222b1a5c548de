# -*- coding: utf-8 -*-
# Variant browser: its buttons, hint and tooltips.

T("Taste [Entf] zum Entfernen einer Variante", "Press [Del] to remove a variant",
  "Touche [Suppr] pour retirer une variante")
T("Komprimieren", "Compress", "Compresser")
T("Browser schließen", "Close browser", "Fermer le navigateur")
K("tooltip VariantenBrowser komprimieren",
  "Entfernt alle markierten Varianten aus der Ansicht und ordnet die übrigen neu an.",
  "Removes all marked variants from the view and arranges the others again.",
  "Retire de la vue toutes les variantes marquées et réorganise les autres.")
K("tooltip VariantenBrowser zurücksetzen",
  "Zeigt wieder alle Varianten in der ganzen Ansicht.",
  "Shows all variants again in the whole view.",
  "Affiche de nouveau toutes les variantes dans la vue entière.")
K("tooltip VariantenBrowser schließen",
  "Schließt den Browser, ohne eine Variante zu übernehmen.",
  "Closes the browser without applying a variant.",
  "Ferme le navigateur sans appliquer de variante.")

# The window's title.
T("Varianten-Browser", "Variant browser", "Navigateur de variantes")
