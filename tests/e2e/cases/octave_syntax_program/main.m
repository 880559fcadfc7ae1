# Octave-style script: statistics of a series, a countdown and a report.
data = [2 4 4 4 5 5 7 9];
[m, s] = running_stats (data);
printf ("mean %.4f, std %.4f\n", m, s);

#{
A do-until loop halves a value until it is small.
#}
v = 100;
steps = 0;
do
  v /= 2;
  steps += 1;
until (v < 1)
printf ("%d halvings leave %g\n", steps, v);

counts = zeros (1, 3);
for (i = [1 3 3 2 3])
  counts(i) += 1;
endfor
disp (counts)

k = 10;
while (k > 7)
  k--;
endwhile
disp (k)

switch (steps)
  case {6, 7}
    label = "few";
  otherwise
    label = "many";
endswitch
printf ("%s\n", label);

unwind_protect
  printf ("working\n");
  total = sum (counts);
unwind_protect_cleanup
  printf ("cleanup, total %d\n", total);
end_unwind_protect

if (total != 5 || !isempty ([]))
  disp ("unexpected");
else
  disp ("checked");
end
printf ("first negative at %d\n", first_negative ([3 -1 2]));
printf ("first negative at %d\n", first_negative ([3 1]));
