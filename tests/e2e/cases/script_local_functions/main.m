1;
% Summary statistics of a sample, with helpers defined in the script itself.

function m = sample_mean(x)
  m = sum(x) / numel(x);
end

function s = sample_std(x)
  % uses the other local function
  d = x - sample_mean(x);
  s = sqrt(sum(d .^ 2) / (numel(x) - 1));
endfunction

data = [4.2 5.1 3.9 6.3 5.5 4.8];
printf('mean = %.4f\n', sample_mean(data));
printf('std  = %.4f\n', sample_std(data));

% a helper defined after the first statements, used by the ones below
function z = zscores(x)
  z = (x - sample_mean(x)) / sample_std(x);
  if any(abs(z) > 1.5)
    disp('outlier found')
  end
end

z = zscores(data)
count = 0;
for k = 1:numel(data)
  if z(k) > 0
    count = count + 1;
  end
end
printf('%d values above the mean\n', count);
