--  Calls the translated scaled through the library's ObjectAda declarations.
with Ada.Text_IO; use Ada.Text_IO;
with Ada.Long_Float_Text_IO; use Ada.Long_Float_Text_IO;
with System;
with scaled; use scaled;

procedure Client is
   type Values is array (Positive range <>) of Long_Float;

   function Matrix (Rows, Cols, Isc : Integer; Re, Im : Values) return System.Address is
      X : constant System.Address := zvCreateDoubleMatrix (Rows, Cols, Isc);
      V : Long_Float;
   begin
      for J in 0 .. Cols - 1 loop
         for I in 0 .. Rows - 1 loop
            V := Re (Re'First + I + J * Rows);
            zvSetR (X, I + 1, J + 1, V);
            if Isc /= 0 then
               V := Im (Im'First + I + J * Rows);
               zvSetI (X, I + 1, J + 1, V);
            end if;
         end loop;
      end loop;
      return X;
   end Matrix;

   procedure Value (V : Long_Float) is
   begin
      Put (V, Fore => 1, Aft => 6, Exp => 0);
      Put (" ");
   end Value;

   --  Rows and columns, then every element (with its imaginary part when complex).
   procedure Show (X : System.Address) is
      V : Long_Float;
   begin
      Put_Line (Integer'Image (zvGetM (X)) (2 .. Integer'Image (zvGetM (X))'Last) & " " &
                Integer'Image (zvGetN (X)) (2 .. Integer'Image (zvGetN (X))'Last));
      for J in 1 .. zvGetN (X) loop
         for I in 1 .. zvGetM (X) loop
            zvGetR (X, I, J, V);
            Value (V);
            if zvIsComplex (X) /= 0 then
               zvGetI (X, I, J, V);
               Value (V);
            end if;
         end loop;
      end loop;
      New_Line;
   end Show;

   None : constant Values (1 .. 0) := (others => 0.0);
   X, K, Y, N, C, H, YC : System.Address;
   Norm : Long_Float;
begin
   zvInitM;
   X := Matrix (2, 2, 0, (1.0, 3.0, 2.0, 4.0), None);
   K := Matrix (1, 1, 0, (1 => 2.0), None);
   scaled_2_2 (X, K, Y, N);
   Show (Y);
   zvGetR (N, 1, 1, Norm);
   Value (Norm);
   New_Line;
   C := Matrix (1, 2, 1, (1.0, 3.0), (2.0, -1.0));
   H := Matrix (1, 1, 0, (1 => 0.5), None);
   scaled_2_1 (C, H, YC);
   Show (YC);
   zvExitM;
end Client;
