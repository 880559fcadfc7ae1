% The cleanup block of unwind_protect runs when the body fails, nested blocks
% from the inside out; the program then stops with the body's error.
function main
  values = [3 1 2];
  unwind_protect
    printf ("outer body\n");
    unwind_protect
      printf ("sorted: %s\n", mat2str (sort (values)));
      x = pick (values, 5);
      printf ("not reached %d\n", x);
    unwind_protect_cleanup
      printf ("inner cleanup\n");
    end_unwind_protect
  unwind_protect_cleanup
    printf ("outer cleanup, %d values\n", numel (values));
  end_unwind_protect
  disp ("not reached either");
endfunction

function v = pick (list, k)
  v = list(k);
endfunction
