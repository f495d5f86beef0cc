// The markers lupdate reads in the core's sources, for the reasons'
// wordings to reach the catalogues; the core itself builds without Qt, so
// here they leave the text as it is, as Qt's own do.
#pragma once

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
#ifndef QT_TRANSLATE_N_NOOP
#define QT_TRANSLATE_N_NOOP(scope, x) x
#endif
