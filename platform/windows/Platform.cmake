# SPDX-License-Identifier: GPL-3.0-or-later
# The platform layer on Windows: the facilities the system itself offers.
add_library(vantor_platform STATIC
  ProxyCipher.h ProxyCipher.cpp windows/ProxyCipherCng.cpp
)
add_library(vantor::platform ALIAS vantor_platform)
target_link_libraries(vantor_platform PUBLIC vantor::core Qt6::Core PRIVATE vantor::warnings)
target_compile_definitions(vantor_platform PUBLIC UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX
  _WIN32_WINNT=0x0601)
# The stored proxy password is encrypted with CNG.
target_link_libraries(vantor_platform PRIVATE bcrypt)
