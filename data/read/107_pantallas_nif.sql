-- Captions of the tax-id change window (F_NIF): the frame with the current and the new tax id,
-- and the Accept and Cancel buttons, in Spanish and Basque.
INSERT INTO DEFINICIONES_PAN (PANTALLA, CONTROL, INDICE, DES_CAS, DES_EUS, TIPOCONTROL) VALUES
  ('F_NIF', 'F_NIF', -1, 'Modificación de NIF', 'IFZ aldatzea', 'FORM'),
  ('F_NIF', 'fraNif', -1, 'NIF', 'IFZ', 'FRAME'),
  ('F_NIF', 'lbl', 0, 'NIF actual:', 'Egungo IFZ:', 'LABEL'),
  ('F_NIF', 'lbl', 1, '&Nuevo NIF:', 'IFZ &berria:', 'LABEL'),
  ('F_NIF', 'cmd', 0, '&Aceptar', '&Onartu', 'BOTON'),
  ('F_NIF', 'cmd', 1, '&Cancelar', '&Utzi', 'BOTON');
