# -*- coding: utf-8 -*-
# Selective painter window: its title. Its error box ("Critical Error") stays untranslated.

K("Selective Painter Window", "Lokale Anpassungen", "Local Adjustments", "Ajustements locaux")
