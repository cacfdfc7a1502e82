-- MENSAJES group IMP: why the program's import call-backs reject a line, listed under the
-- entity's rejection text in the rejected-lines file.
INSERT INTO MENSAJES (OBJETO, CODIGO, TXT_CAS, TXT_EUS) VALUES
  ('IMP', 3, 'Declarante sin NIF: no se trata ningún registro más del fichero.',
   'Aitortzaileak ez du IFZrik: fitxategiko gainerako erregistroak ez dira tratatzen.'),
  ('IMP', 4, 'Declarante con el NIF X0000000T, que no vale para un declarante: no se trata ningún registro más del fichero.',
   'Aitortzailearen IFZa X0000000T da, eta ez du balio aitortzaile batentzat: fitxategiko gainerako erregistroak ez dira tratatzen.'),
  ('IMP', 5, 'Declarado de otro declarante: el NIF de declarante de su registro no es el del declarante que lo precede en el fichero.',
   'Beste aitortzaile baten aitortua: bere erregistroko aitortzailearen IFZa ez da fitxategian aurretik duen aitortzailearena.'),
  ('IMP', 6, 'El NIF del representante es X0000000T: el representante debe tener NIF propio.',
   'Ordezkariaren IFZa X0000000T da: ordezkariak bere IFZa izan behar du.'),
  ('IMP', 7, 'Declarado sin NIF y sin NIF de representante.',
   'Aitortuak ez du IFZrik, ezta ordezkariaren IFZrik ere.'),
  ('IMP', 8, 'Inmueble de otro declarante: el NIF de declarante de su registro no es el del declarante que lo precede en el fichero.',
   'Beste aitortzaile baten higiezina: bere erregistroko aitortzailearen IFZa ez da fitxategian aurretik duen aitortzailearena.');
