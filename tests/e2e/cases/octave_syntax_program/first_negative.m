## Position of the first negative value, 0 when there is none.
function r = first_negative (v)
  r = 0;
  unwind_protect
    for (k = 1:numel (v))
      if (v(k) < 0)
        r = k;
        return;
      endif
    endfor
  unwind_protect_cleanup
    printf ("searched %d values\n", numel (v));
  end_unwind_protect
  printf ("no negative value\n");
endfunction
