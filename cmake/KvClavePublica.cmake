# The public half of the update signing key, read at build time from one PEM file and compiled
# into a source that defines gdll::clavePublicaCompilada().
#
# kv_fuente_clave_publica(<generated .cpp> <PEM file>) adds the rule that writes the source;
# it is rewritten whenever the PEM file changes. The same script, run with -P, does the writing:
#   cmake -DPEM=<file> -DSALIDA=<.cpp> -P KvClavePublica.cmake

if(CMAKE_SCRIPT_MODE_FILE)
  if(NOT EXISTS "${PEM}")
    message(FATAL_ERROR "The update signing key does not exist: ${PEM}")
  endif()
  file(STRINGS "${PEM}" lineas)
  set(cuerpo "")
  set(dentro OFF)
  set(vista OFF)
  foreach(l ${lineas})
    string(STRIP "${l}" l)
    if(l STREQUAL "-----BEGIN PUBLIC KEY-----")
      set(dentro ON)
    elseif(l STREQUAL "-----END PUBLIC KEY-----" AND dentro)
      set(vista ON)
      break()
    elseif(dentro)
      if(NOT l MATCHES "^[A-Za-z0-9+/=]+$")
        message(FATAL_ERROR "${PEM}: a line of the public key is not Base64")
      endif()
      string(APPEND cuerpo "${l}\\n")
    endif()
  endforeach()
  if(NOT vista OR cuerpo STREQUAL "")
    message(FATAL_ERROR "${PEM} holds no PEM public key (BEGIN PUBLIC KEY)")
  endif()
  file(WRITE "${SALIDA}"
    "// Generated at build time from ${PEM}: do not edit.\n"
    "#include \"FirmaPaquete.h\"\n\n"
    "QByteArray gdll::clavePublicaCompilada()\n{\n"
    "    return QByteArrayLiteral(\"-----BEGIN PUBLIC KEY-----\\n${cuerpo}-----END PUBLIC KEY-----\\n\");\n}\n")
  return()
endif()

function(kv_fuente_clave_publica salida pem)
  add_custom_command(
    OUTPUT ${salida}
    COMMAND ${CMAKE_COMMAND} -DPEM=${pem} -DSALIDA=${salida} -P ${CMAKE_CURRENT_FUNCTION_LIST_FILE}
    DEPENDS ${pem} ${CMAKE_CURRENT_FUNCTION_LIST_FILE}
    COMMENT "Compiling the update signing key ${pem}"
    VERBATIM)
endfunction()
