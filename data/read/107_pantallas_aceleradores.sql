-- Accelerator letters of the list windows' buttons, one letter per button of a window in each
-- language.
UPDATE DEFINICIONES_PAN SET DES_CAS = 'Modificar N&IF', DES_EUS = 'IF&Z aldatu'
  WHERE CONTROL = 'cmd' AND DES_CAS = 'Modificar &NIF'
    AND PANTALLA IN ('F_DECLARANTE_LISTA', 'F_DECLARADO_LISTA', 'F_ARRENDAMIENTO_DEC_LISTA');
UPDATE DEFINICIONES_PAN SET DES_EUS = 'E&rrentamenduak'
  WHERE CONTROL = 'cmd' AND DES_EUS = '&Errentamenduak' AND PANTALLA IN ('F_DECLARANTE_LISTA', 'F_DECLARADO_LISTA');
UPDATE DEFINICIONES_PAN SET DES_EUS = 'Ai&tortuak'
  WHERE PANTALLA = 'F_DECLARANTE_LISTA' AND CONTROL = 'cmd' AND INDICE = 3;
