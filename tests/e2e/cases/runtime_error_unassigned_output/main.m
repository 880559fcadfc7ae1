function main
% A classifier whose output is set on only some paths.
fprintf('%s\n', grade(91));
fprintf('%s\n', grade(75));
fprintf('%s\n', grade(40));

function g = grade(score)
if score >= 90
  g = 'A';
elseif score >= 70
  g = 'B';
end
