# The web address in the chat link of the load and unload lines (LARKIDLE_LINK_ADDRESS) is written
# without a scheme into an HTML attribute, and built into the program as a C string. Only the
# characters such an address holds are taken, so none of them can end the attribute, start a C
# escape or split a CMake list.

# Sets OUT to why the address cannot be used, or to "" when it can.
function(larkidle_link_address_fault address out)
  set(link_characters "A-Za-z0-9._~/?#@!$&'()*+,=%:-")
  set(fault "")
  if(address STREQUAL "")
    set(fault "is empty")
  elseif(address MATCHES "://")
    set(fault "names a scheme: write the address without it (www.example.org/larkidle, not https://www.example.org/larkidle)")
  elseif(NOT address MATCHES "^[${link_characters}]+$")
    string(REGEX REPLACE "[${link_characters}]" "" others "${address}")
    set(fault "holds \"${others}\": an address written without a scheme holds only letters, digits and - . _ ~ / ? # @ ! $ & ' ( ) * + , = % : (a blank, quote or angle bracket would end the link, a backslash start a C escape, a semicolon split the setting)")
  endif()
  set(${out} "${fault}" PARENT_SCOPE)
endfunction()
