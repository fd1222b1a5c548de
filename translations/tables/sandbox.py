# -*- coding: utf-8 -*-
# The image decoder's confinement: the reason given for a decoder that its system-call
# filter ended (context "IExposure", as the decoder's other reasons).
T("Decoder wegen eines unerlaubten Systemaufrufs beendet", "Decoder ended for a forbidden system call",
  "Décodeur arrêté pour un appel système interdit")
