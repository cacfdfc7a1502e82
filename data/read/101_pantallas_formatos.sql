-- Screen field formats shared by the entry windows. Lengths left at 0 come from the object
-- definition of the bound property (amounts: 21 characters); a text format never reads LONGITUD.
INSERT INTO INTERFACES_PAN_FORMATOS (FORMATO, FORMATO_GENERICO, SEPARADORES_MILES, SIGNO, LONGITUD,
    DECIMALES, CEROS_IZQUIERDA, CEROS_DERECHA, MAYUSCULAS, MOSTRAR_CERO, PUNTO_COMA,
    CUALQUIER_CARACTER, ALFABETICOS, DIGITOS, ESPACIOS, OTROS_CARACTERES, PROHIBIDOS) VALUES
  -- dd-mm-yyyy and hh:mm:ss
  ('FECHA', 'FECHA', 'N', 'N', 0, 0, 'N', 'N', 'N', 'N', 'N', 'S', 'N', 'N', 'N', '', ''),
  ('HORA', 'HORA', 'N', 'N', 0, 0, 'N', 'N', 'N', 'N', 'N', 'S', 'N', 'N', 'N', '', ''),
  -- Amounts: thousands separators, no sign, a lone "." typed counts as the decimal comma.
  ('IMPORTE', 'IMPORTE', 'S', 'N', 0, 2, 'N', 'N', 'N', 'N', 'S', 'S', 'N', 'N', 'N', '', ''),
  -- Amounts that may be negative.
  ('IMPORTE_SIGNO', 'IMPORTE', 'S', 'S', 0, 2, 'N', 'N', 'N', 'N', 'S', 'S', 'N', 'N', 'N', '', ''),
  -- Whole numbers without separators (record numbers, years).
  ('NUMERO', 'NUMERO', 'N', 'N', 0, 0, 'N', 'N', 'N', 'N', 'N', 'S', 'N', 'N', 'N', '', ''),
  -- Codes filled with zeros on the left (province codes "01", postcodes "01001").
  ('CODIGO', 'CODIGO', 'N', 'N', 0, 0, 'S', 'N', 'N', 'N', 'N', 'S', 'N', 'N', 'N', '', ''),
  -- Free text in capitals.
  ('TEXTO', 'TEXTO', 'N', 'N', 0, 0, 'N', 'N', 'S', 'N', 'N', 'S', 'N', 'N', 'N', '', ''),
  -- Free text as typed (e-mail addresses).
  ('TEXTO_LIBRE', 'TEXTO', 'N', 'N', 0, 0, 'N', 'N', 'N', 'N', 'N', 'S', 'N', 'N', 'N', '', ''),
  -- Tax identifiers: capital letters and digits only.
  ('NIF', 'TEXTO', 'N', 'N', 0, 0, 'N', 'N', 'S', 'N', 'N', 'N', 'S', 'S', 'N', '', ''),
  -- Telephone numbers: digits only.
  ('TELEFONO', 'TEXTO', 'N', 'N', 0, 0, 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'S', 'N', '', ''),
  -- One-letter marks and options typed as capitals.
  ('LETRA', 'TEXTO', 'N', 'N', 0, 0, 'N', 'N', 'S', 'N', 'N', 'N', 'S', 'N', 'N', '', '');
