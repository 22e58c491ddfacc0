# SPDX-License-Identifier: GPL-3.0-or-later
# ASan + UBSan for the whole build when VANTOR_SANITIZE is on. Linked through
# vantor::warnings so that every target of the suite gets it.
if(VANTOR_SANITIZE)
  target_compile_options(vantor_warnings INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(vantor_warnings INTERFACE -fsanitize=address,undefined)
endif()
